#include "color/display_ramp.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

// The per-entry work is split into passes so that the arithmetic vectorises: only the
// lookups into the baseline go one entry at a time. (GCC keeps a loop scalar when more
// floating-point work follows a clamp in it, hence the clamp ends its own pass.) No pass
// calls into the maths library; each formula gives what floor and round would for the
// non-negative values it sees.
Ramp build_display_ramp(const ToneCurve& curve, const Ramp& baseline, float strength) {
    Ramp out;
    for (int c = 0; c < 3; ++c) {
        std::array<float, 256> output;  // the curve at this strength, 0 to 1
        for (int i = 0; i < 256; ++i) {
            const float x = float(i) / 255.0f;
            float y = x + strength * (curve[c][i] - x);
            // A NaN fails the first test and becomes 0, so no input can read outside the
            // baseline.
            y = y > 0.0f ? y : 0.0f;
            y = y < 1.0f ? y : 1.0f;
            output[i] = y;
        }

        std::array<int32_t, 256> below;
        std::array<float, 256> fraction;
        for (int i = 0; i < 256; ++i) {
            const float position = 255.0f * output[i];  // where it reads the baseline
            below[i] = int32_t(position);               // not negative: truncation is floor
            fraction[i] = position - float(below[i]);
        }

        const auto& base = baseline[c];
        std::array<float, 256> low;
        std::array<float, 256> high;
        for (int i = 0; i < 256; ++i) {
            low[i] = float(base[below[i]]);
            high[i] = float(base[std::min(below[i], 254) + 1]);
        }

        for (int i = 0; i < 256; ++i) {
            // Between low and high, both in 0..65535: rounding each step can't leave them.
            const float value = low[i] + fraction[i] * (high[i] - low[i]);
            // Halves away from zero: the whole part, and one more from .5 on. Both the whole
            // part and the remainder are exact for values this small.
            const int32_t whole = int32_t(value);
            out[c][i] = uint16_t(whole + (value - float(whole) >= 0.5f ? 1 : 0));
        }
    }
    return out;
}
