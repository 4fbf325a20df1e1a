// A display mode and a display setting, as the display commands carry them.
#pragma once
#include <cstdint>

struct Mode {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t hz = 0;
    friend bool operator==(const Mode&, const Mode&) = default;
};

struct Setting {
    Mode mode;
    bool stretch = false;  // true: the picture fills the screen
    friend bool operator==(const Setting&, const Setting&) = default;
};
