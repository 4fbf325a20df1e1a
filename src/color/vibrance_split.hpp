// A look's vibrance is shared out: the graphics driver takes it up to 100 percent, and only
// what lies above reaches the colour matrix.
#pragma once
#include <cstdint>
#include <optional>

#include "settings/look.hpp"

// The level the driver is asked for: the look's vibrance brought into the driver's 50..100;
// none when the look leaves vibrance to the driver.
std::optional<uint8_t> driver_vibrance(const Look& look);

// What the colour matrix multiplies the saturation by: 1 up to 100 percent, then 0.75 more
// for every further 100.
float matrix_vibrance_boost(const Look& look);
