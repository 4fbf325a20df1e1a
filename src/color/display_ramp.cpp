#include "color/display_ramp.hpp"

#include <algorithm>
#include <cmath>

Ramp build_display_ramp(const ToneCurve& curve, const Ramp& baseline, float strength) {
    Ramp out;
    for (int c = 0; c < 3; ++c) {
        const auto& base = baseline[c];
        for (int i = 0; i < 256; ++i) {
            const float x = float(i) / 255.0f;
            // fmax/fmin send a NaN to 0, so no input can index outside the baseline.
            const float y = std::fmin(std::fmax(x + strength * (curve[c][i] - x), 0.0f), 1.0f);
            const float p = 255.0f * y;
            const int k = int(std::floor(p));
            const int k2 = std::min(k, 254) + 1;
            const float low = float(base[k]);
            const float value = low + (p - float(k)) * (float(base[k2]) - low);
            out[c][i] = uint16_t(std::clamp(std::round(value), 0.0f, 65535.0f));
        }
    }
    return out;
}
