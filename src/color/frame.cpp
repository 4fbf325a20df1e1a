#include "color/frame.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

template <typename Values>
Values mix(const Values& from, const Values& to, float f) {
    Values out;
    for (std::size_t i = 0; i < from.size(); ++i) out[i] = from[i] + (to[i] - from[i]) * f;
    return out;
}

ToneCurve mix(const ToneCurve& from, const ToneCurve& to, float f) {
    ToneCurve out;
    for (int c = 0; c < 3; ++c) out[c] = mix(from[c], to[c], f);
    return out;
}

// The boost curve looked up at the look curve's output, so the boost acts after the look.
ToneCurve boost_after_look(const ToneCurve& look, const ToneCurve& boost) {
    ToneCurve out;
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 256; ++i) {
            const float y = std::clamp(look[c][i], 0.0f, 1.0f) * 255.0f;
            const int j = int(std::floor(y));
            out[c][i] = j <= 254
                ? boost[c][j] + (y - float(j)) * (boost[c][j + 1] - boost[c][j])
                : boost[c][255];
        }
    }
    return out;
}

}  // namespace

ColorMatrix frame_matrix(const Look& look, const std::optional<BoostLook>& boost, float fade,
                         bool use_gamma) {
    const ColorMatrix plain = look_color_matrix(look);
    const float f = std::clamp(fade, 0.0f, 1.0f);
    if (!boost || f <= 0.0f) return plain;

    ColorMatrix boosted;
    if (use_gamma) {
        // The ramps lift the darks; the filter carries only the tint's loss of colour.
        const ColorMatrix tint = tint_desaturation(boost->tint);
        boosted = boost->keep_colors ? matrix_multiply(plain, tint) : tint;
    } else {
        const ColorMatrix lift = boost_color_matrix(*boost);
        boosted = boost->keep_colors ? matrix_multiply(lift, plain) : lift;
    }
    return f >= 1.0f ? boosted : mix(plain, boosted, f);
}

std::optional<ToneCurve> frame_curve(const Look& look, const std::optional<BoostLook>& boost,
                                     float fade, bool use_gamma) {
    const std::optional<ToneCurve> plain = look_tone_curve(look);
    const float f = std::clamp(fade, 0.0f, 1.0f);
    if (!boost) return plain;

    if (!use_gamma) {
        // A boost that replaces the look's colour work replaces its tones too, from halfway on.
        if (f > 0.5f && !boost->keep_colors) return std::nullopt;
        return plain;
    }
    if (f <= 0.0f) return plain;

    const ToneCurve from = plain ? *plain : identity_tone_curve();
    const ToneCurve lift = boost_tone_curve(*boost);
    const ToneCurve boosted = boost->keep_colors ? boost_after_look(from, lift) : lift;
    return f >= 1.0f ? boosted : mix(from, boosted, f);
}
