// The colour filter's 5×5 matrix and the looks and boosts expressed as one.
#pragma once
#include <array>

#include "settings/dark_boost.hpp"
#include "settings/look.hpp"

// Five rows of five, row by row. It works on row vectors: [R, G, B, A, 1] × M, so row r holds
// what input channel r adds to each output channel and row 4 holds constant offsets.
using ColorMatrix = std::array<float, 25>;

constexpr ColorMatrix identity_matrix() {
    ColorMatrix m{};
    for (int i = 0; i < 5; ++i) m[i * 6] = 1.0f;
    return m;
}

// A × B: under row vectors, A acts first and B second.
ColorMatrix matrix_multiply(const ColorMatrix& a, const ColorMatrix& b);

// Colour strength k about the luminance weights: 1 leaves the picture, 0 turns it grey,
// above 1 strengthens colour.
ColorMatrix saturation_matrix(float k);

// The loss of colour that comes with a dark tint: none for "clear", a fixed desaturation for
// the others.
ColorMatrix tint_desaturation(DarkTint tint);

// Saturation (with vibrance above 100), temperature, channel gains and contrast, in that
// order. Fields out of range are clamped first.
ColorMatrix look_color_matrix(const Look& look);

// The dark boost on its own when it goes through the colour filter: desaturate, then lift.
ColorMatrix boost_color_matrix(const BoostLook& boost);
