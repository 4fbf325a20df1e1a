#include "color/tone_curve.hpp"

#include <algorithm>
#include <cmath>

#include "color/boost_levels.hpp"

namespace {

// Bumps that vanish at 0 and 1: one peaking at 1/3 for shadows, one at 2/3 for highlights.
float shadow_bump(float x) { return 6.75f * x * ((1.0f - x) * (1.0f - x)); }
float highlight_bump(float x) { return 6.75f * (x * x) * (1.0f - x); }

bool changes_tones(const Look& look) {
    return look.gamma != 100 || look.brightness != 0 || look.highlights != 0 ||
           look.shadows != 0 || look.blacks != 0 || look.whites != 0 ||
           look.shadow_tint != 0 || look.highlight_tint != 0;
}

}  // namespace

ToneCurve identity_tone_curve() {
    ToneCurve curve;
    for (auto& channel : curve) {
        for (int i = 0; i < 256; ++i) channel[i] = float(i) / 255.0f;
    }
    return curve;
}

std::optional<ToneCurve> look_tone_curve(const Look& raw) {
    if (!changes_tones(raw)) return std::nullopt;
    const Look look = clamp_look(raw);
    const float blacks = float(look.blacks) / 100.0f;
    const float whites = float(look.whites) / 100.0f;
    const float shadows = float(look.shadows) / 100.0f;
    const float highlights = float(look.highlights) / 100.0f;
    const float shadow_tint = 0.07f * (float(look.shadow_tint) / 100.0f);
    const float highlight_tint = 0.07f * (float(look.highlight_tint) / 100.0f);
    const float brightness = float(look.brightness) / 100.0f;
    const float power = 100.0f / float(look.gamma);

    // Positive blacks and whites move the black and white points inwards (deeper blacks,
    // brighter whites); negative ones compress the output range instead.
    const float lo = 0.12f * std::max(blacks, 0.0f);
    const float span = 1.0f - 0.15f * std::max(whites, 0.0f) - 0.12f * std::max(blacks, 0.0f);
    const float lift = 0.12f * std::max(-blacks, 0.0f);
    const float room = 1.0f - 0.15f * std::max(-whites, 0.0f) - 0.12f * std::max(-blacks, 0.0f);

    // One pass per stage, each ending in its clamp, so that GCC vectorises all but the
    // power (it keeps a loop scalar when more floating-point work follows a clamp in it).
    std::array<float, 256> u;
    for (int i = 0; i < 256; ++i) u[i] = std::clamp((float(i) / 255.0f - lo) / span, 0.0f, 1.0f);

    std::array<float, 256> q;
    for (int i = 0; i < 256; ++i) {
        const float v = u[i] * room + lift;
        const float w = v + 0.12f * shadows * shadow_bump(v);
        const float z = w + 0.12f * highlights * highlight_bump(w);
        q[i] = std::clamp(z, 0.0f, 1.0f);
    }

    std::array<float, 256> p;
    for (int i = 0; i < 256; ++i) p[i] = std::pow(q[i], power) * (1.0f + brightness);

    std::array<float, 256> m;
    for (int i = 0; i < 256; ++i) m[i] = std::min(p[i], 1.0f);

    // Warm tints add red and a little green and take blue; cool ones the reverse.
    ToneCurve curve;
    for (int i = 0; i < 256; ++i) {
        const float low = shadow_bump(m[i]);
        const float high = highlight_bump(m[i]);
        curve[0][i] = std::clamp(p[i] + shadow_tint * low + highlight_tint * high, 0.0f, 1.0f);
        curve[1][i] = std::clamp(p[i] + 0.15f * shadow_tint * low + 0.15f * highlight_tint * high,
                                 0.0f, 1.0f);
        curve[2][i] = std::clamp(p[i] - shadow_tint * low - highlight_tint * high, 0.0f, 1.0f);
    }

    // A ramp that goes down anywhere inverts tones there, which no setting means to do. The
    // three channels side by side keep three running maxima in flight at once.
    for (int i = 0; i < 255; ++i) {
        for (auto& channel : curve) channel[i + 1] = std::max(channel[i], channel[i + 1]);
    }
    return curve;
}

ToneCurve boost_tone_curve(const BoostLook& boost) {
    const BoostLevels levels = boost_levels(boost);
    ToneCurve curve;
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 256; ++i) {
            const float lifted = (float(i) / 255.0f - levels.cut) * levels.gain;
            curve[c][i] = std::clamp(lifted * levels.channel_gain[c], 0.0f, 1.0f);
        }
    }
    return curve;
}
