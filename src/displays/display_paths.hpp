// The active paths of the display configuration: which display (by its GDI name) shows on
// which monitor, and the monitor's device-information packets.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display_config.hpp"

struct DisplayPath {
    std::string gdi_name;       // as EnumDisplayDevicesW names the display
    std::string friendly_name;  // the monitor's; empty when Windows gives none
    AdapterId target_adapter;
    uint32_t target_id = 0;
    friend bool operator==(const DisplayPath&, const DisplayPath&) = default;
};

// A device-information packet: its header filled in, the rest zero.
std::vector<uint8_t> device_info_packet(uint32_t type, std::size_t size, AdapterId adapter, uint32_t id);

// In Windows' order. Any failure of the query gives none; a path whose source name can't
// be read is left out.
std::vector<DisplayPath> list_display_paths(DisplayConfig& config);

// The first path of the display, by its GDI name compared byte for byte.
const DisplayPath* find_display_path(const std::vector<DisplayPath>& paths, const std::string& device);

struct HdrState {
    bool supported = false;
    bool enabled = false;
    friend bool operator==(const HdrState&, const HdrState&) = default;
};

// From the newer advanced-colour query, else from the older one; none when both fail.
std::optional<HdrState> read_hdr_state(DisplayConfig& config, const DisplayPath& path);
