// Full-screen zoom while its key is held or toggled on.
#pragma once
#include <cstdint>

struct Zoom {
    bool enabled = false;
    uint32_t key = 4;  // the middle mouse button
    bool toggle = false;
    uint16_t level = 200;  // percent; 150..400 where it is stored or applied
    bool only_in_game = false;
    bool smooth = true;
    friend bool operator==(const Zoom&, const Zoom&) = default;
};

// The level brought into 150..400, as set_zoom stores it and the engine applies it.
uint16_t zoom_level_in_range(uint16_t level);
