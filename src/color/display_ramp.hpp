// The 16-bit gamma ramp handed to Windows for one display.
#pragma once
#include <array>
#include <cstdint>

#include "color/tone_curve.hpp"

using Ramp = std::array<std::array<uint16_t, 256>, 3>;  // red, green, blue

// The curve laid over the display's own starting ramp, so its calibration stays underneath.
// strength 1 gives the full curve, 0 gives the baseline back; weaker strengths are for displays
// that refuse the full curve.
Ramp build_display_ramp(const ToneCurve& curve, const Ramp& baseline, float strength);
