// A rectangle of the virtual screen in pixels, as Windows gives it: left and top inside,
// right and bottom just outside.
#pragma once
#include <cstdint>

struct ScreenRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};
