// Tone curves: what the gamma ramps do to each channel, before a display's own ramp.
#pragma once
#include <array>
#include <optional>

#include "settings/dark_boost.hpp"
#include "settings/look.hpp"

// Red, green, blue; entry i is the output (0..1) for the input level i/255.
using ToneCurve = std::array<std::array<float, 256>, 3>;

// i/255 on every channel: no change.
ToneCurve identity_tone_curve();

// None when the look changes no tones (gamma 100, the tone fields all 0). Fields out of range
// are clamped first; every curve comes out non-decreasing.
std::optional<ToneCurve> look_tone_curve(const Look& look);

// The dark boost on its own when it goes through the gamma ramps.
ToneCurve boost_tone_curve(const BoostLook& boost);
