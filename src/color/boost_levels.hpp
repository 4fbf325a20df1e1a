// The numbers a dark-boost setup stands for, shared by its matrix and its tone curve.
#pragma once
#include <array>

#include "settings/dark_boost.hpp"

// Each channel c becomes (x − cut) × gain × channel_gain[c].
struct BoostLevels {
    float gain;                         // 1.07..8, from the strength
    float cut;                          // 0..0.06 of full scale, from the black
    std::array<float, 3> channel_gain;  // the tint's red, green, blue
};

// Strength 0 counts as 1; strength and black above 100 count as 100, as stored settings
// may hold such values.
BoostLevels boost_levels(const BoostLook& boost);
