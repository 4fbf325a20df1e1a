/*
 * Maps a boost's strength and black linearly onto a gain and a cut, and looks up its tint's
 * channel factors in a fixed table.
 */
#include "color/boost_levels.hpp"

#include <algorithm>
#include <cstddef>

namespace {

// Indexed by DarkTint: clear, moonlight, ember, glacier, fern.
constexpr std::array<std::array<float, 3>, 5> tint_gains{{
    {1.0f, 1.0f, 1.0f},
    {0.82f, 0.9f, 1.0f},
    {1.0f, 0.74f, 0.38f},
    {0.45f, 0.92f, 1.0f},
    {0.5f, 1.0f, 0.55f},
}};

}  // namespace

BoostLevels boost_levels(const BoostLook& boost) {
    const unsigned strength = std::clamp<unsigned>(boost.strength, 1, 100);
    const unsigned black = std::min<unsigned>(boost.black, 100);
    // Strength 50 with black 50 gives a gain of 4.5 and a cut of 0.03.
    return {
        .gain = float(strength) / 100.0f * 7.0f + 1.0f,
        .cut = float(black) / 100.0f * 0.06f,
        .channel_gain = tint_gains[static_cast<std::size_t>(boost.tint)],
    };
}
