// What the hotkey loop reads of the settings at every pass, 60 times a second: the keys in
// use and the switches that decide what they do. The settings record keeps it ready beside
// the settings and makes it anew at each change, so that a pass copies this and not the
// whole record.
#pragma once
#include <cstddef>
#include <cstdint>

#include "settings/config.hpp"

struct KeySettings {
    // Dark boost or zoom: whether it is on, its key, and whether a press toggles it.
    struct Held {
        bool enabled = false;
        uint32_t key = 0;
        bool toggle = false;
        friend bool operator==(const Held&, const Held&) = default;
    };
    Held boost;
    uint32_t next_key = 0;       // steps to the next dark-boost setup
    std::size_t setups = 0;      // how many dark-boost setups there are
    Held zoom;
    uint32_t crosshair_key = 0;  // the crosshair's key while the crosshair is on, else 0
    Hotkeys hotkeys;
    friend bool operator==(const KeySettings&, const KeySettings&) = default;
};

KeySettings key_settings(const Config& config);
