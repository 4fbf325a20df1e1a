#include "color/boost_fade.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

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
// In passes, so that all but the lookups vectorise (as in build_display_ramp).
ToneCurve boost_after_look(const ToneCurve& look, const ToneCurve& boost) {
    ToneCurve out;
    for (int c = 0; c < 3; ++c) {
        std::array<float, 256> level;  // the look's output, 0 to 1
        for (int i = 0; i < 256; ++i) level[i] = std::clamp(look[c][i], 0.0f, 1.0f);

        std::array<int32_t, 256> below;
        std::array<float, 256> fraction;
        for (int i = 0; i < 256; ++i) {
            const float y = level[i] * 255.0f;
            below[i] = int32_t(y);  // not negative: truncation is floor
            fraction[i] = y - float(below[i]);
        }

        std::array<float, 256> low;
        std::array<float, 256> high;
        for (int i = 0; i < 256; ++i) {
            low[i] = boost[c][below[i]];
            high[i] = boost[c][std::min(below[i], 254) + 1];
        }

        // At the top the fraction is 0 and high is low, so the last entry is read alone.
        for (int i = 0; i < 256; ++i) out[c][i] = low[i] + fraction[i] * (high[i] - low[i]);
    }
    return out;
}

}  // namespace

ColorMatrix fade_matrix(const Look& look, const std::optional<BoostLook>& boost, float fade,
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

std::optional<ToneCurve> fade_curve(const Look& look, const std::optional<BoostLook>& boost,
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
