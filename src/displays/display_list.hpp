// The displays attached to the desktop, each with what it shows now, the modes it offers,
// the ones that would be shown stretched, and its HDR state.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "displays/display_paths.hpp"
#include "platform/display_config.hpp"
#include "platform/display_devices.hpp"
#include "settings/display_setting_json.hpp"

struct DisplayInfo {
    std::string device;  // the GDI name, which the display commands take back
    std::string name;    // the monitor's friendly name, else the adapter's description
    bool primary = false;
    Setting current;
    std::vector<Mode> modes;
    std::vector<Mode> stretched;
    std::optional<HdrState> hdr;  // none: Windows reports no advanced-colour state
    friend bool operator==(const DisplayInfo&, const DisplayInfo&) = default;
};

const RecordShape<HdrState, 2>& record_shape(std::type_identity<HdrState>);
const RecordShape<DisplayInfo, 7>& record_shape(std::type_identity<DisplayInfo>);

// What the driver lists, made into the list the user picks from: at least 640 × 480, 2 Hz
// and 24 bits per pixel; largest first (width, height, refresh rate); each mode once.
std::vector<Mode> offered_modes(const std::vector<std::pair<Mode, uint32_t>>& listed_with_bits);

// The size of the mode with the most pixels (the later one of a tie); the current size
// when there is no mode.
std::pair<uint32_t, uint32_t> native_size(const std::vector<Mode>& modes, const Mode& current);

// The modes of the table of 4:3, 5:4 and 16:10 sizes whose aspect differs from the
// native one, in the order of `modes`.
std::vector<Mode> stretched_modes(const std::vector<Mode>& modes, std::pair<uint32_t, uint32_t> native);

// Primary displays first, the others in Windows' order. Never fails: what can't be read is
// left out.
std::vector<DisplayInfo> list_displays(DisplayDevices& devices, DisplayConfig& config);
