// The simulated displays' modes and monitors: what each display offers, what it shows now,
// and how it answers the program's mode changes and HDR switches. A part of SimDisplay.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display_records.hpp"

struct SimMode {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t bits = 32;
    uint32_t hz = 0;
    friend bool operator==(const SimMode&, const SimMode&) = default;
};

struct SimHdr {
    bool supported = false;
    bool enabled = false;     // at start
    bool forced_off = false;  // advanced colour switched off by policy
    friend bool operator==(const SimHdr&, const SimHdr&) = default;
};

// One monitor that shows the display: one active path of the display configuration.
struct SimDisplayMonitor {
    std::string friendly_name;  // empty: Windows gives none
    std::optional<SimHdr> hdr;  // none: Windows reports no advanced-colour state
    bool newer_queries = true;  // false: a Windows that rejects the newer advanced-colour query
    int32_t hdr_switch = 0;     // not 0: switching HDR (packet type 16) is refused with it
    int32_t color_switch = 0;   // not 0: switching advanced colour (type 10) is refused with it
};

// Refuses a change to a matching mode: in Windows' test or in the change itself.
struct SimModeRefusal {
    std::optional<uint32_t> width, height, hz;  // none matches any
    int32_t test = disp_change::successful;
    int32_t change = disp_change::successful;
};

struct SimDisplayModes {
    std::string description = "Display adapter";  // the adapter's DeviceString
    bool attached = true;                          // part of the desktop
    bool primary = false;
    std::vector<SimMode> modes;                    // as the driver lists them
    std::optional<SimMode> current;                // none: the first mode, else 1920 × 1080 × 32 at 60 Hz
    bool stretch = false;
    bool current_readable = true;                  // false: its current mode can't be read
    std::vector<SimDisplayMonitor> monitors{SimDisplayMonitor{}};
    std::vector<SimModeRefusal> refusals;
    AdapterId adapter{0xD15C, 0};                  // the adapter of its source and its monitors
};

SimMode starting_mode(const SimDisplayModes& display);

// What changes while the program runs.
struct SimModeState {
    SimMode current;
    bool stretch = false;
    SimMode stored;  // what the registry keeps
    bool stored_stretch = false;
    std::vector<bool> hdr_enabled;  // one per monitor
};

SimModeState starting_mode_state(const SimDisplayModes& display);

// What the screen file shows of a display's mode.
struct SimModeShown {
    SimMode mode;
    bool stretch = false;
    std::optional<bool> hdr;  // none: its first monitor has no HDR
    bool stored = true;       // the current mode is the one the registry keeps
    friend bool operator==(const SimModeShown&, const SimModeShown&) = default;
};

SimModeShown mode_shown(const SimDisplayModes& display, const SimModeState& state);

// The record's entries for the display calls that change something.
struct ModeChange {
    std::string device;
    DevMode mode;
    uint32_t flags;
    int32_t result;
    friend bool operator==(const ModeChange&, const ModeChange&) = default;
};
struct DeviceInfoSet {
    std::vector<uint8_t> packet;
    int32_t result;
    friend bool operator==(const DeviceInfoSet&, const DeviceInfoSet&) = default;
};

// The ids the display configuration gives a display's source and its monitors' targets.
uint32_t sim_source_id(std::size_t display);
uint32_t sim_target_id(std::size_t display, std::size_t monitor);
