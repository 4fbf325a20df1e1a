#include "color/color_matrix.hpp"

#include "color/boost_levels.hpp"
#include "color/vibrance_split.hpp"

namespace {

// Rec. 709 luminance weights of red, green and blue.
constexpr std::array<float, 3> luminance{0.2126f, 0.7152f, 0.0722f};

// S(0.3) written out, each row's diagonal entry then its other two: computing it in floats
// would not give these exact values.
constexpr std::array<std::array<float, 2>, 3> tint_desaturation_rows{{
    {0.44882f, 0.14882f},
    {0.80064f, 0.50064f},
    {0.35054f, 0.05054f},
}};

constexpr int at(int row, int col) { return row * 5 + col; }

}  // namespace

ColorMatrix matrix_multiply(const ColorMatrix& a, const ColorMatrix& b) {
    ColorMatrix out;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            // Summed in index order from the first product on: a leading 0 + would turn a
            // negative zero positive.
            float sum = a[at(i, 0)] * b[at(0, j)];
            for (int k = 1; k < 5; ++k) sum += a[at(i, k)] * b[at(k, j)];
            out[at(i, j)] = sum;
        }
    }
    return out;
}

ColorMatrix saturation_matrix(float k) {
    ColorMatrix m = identity_matrix();
    for (int n = 0; n < 3; ++n) {
        for (int c = 0; c < 3; ++c) {
            const float grey = (1.0f - k) * luminance[n];
            m[at(n, c)] = n == c ? grey + k : grey;
        }
    }
    return m;
}

ColorMatrix tint_desaturation(DarkTint tint) {
    ColorMatrix m = identity_matrix();
    if (tint == DarkTint::Clear) return m;
    for (int n = 0; n < 3; ++n) {
        for (int c = 0; c < 3; ++c)
            m[at(n, c)] = tint_desaturation_rows[n][n == c ? 0 : 1];
    }
    return m;
}

ColorMatrix look_color_matrix(const Look& raw) {
    const Look look = clamp_look(raw);

    const float k = float(look.saturation) / 100.0f * matrix_vibrance_boost(look);

    const float t = float(look.temperature) / 100.0f;
    const std::array<float, 3> warmth = t >= 0.0f
        ? std::array<float, 3>{1.0f + 0.1f * t, 1.0f + 0.01f * t, 1.0f - 0.28f * t}
        : std::array<float, 3>{1.0f + 0.22f * t, 1.0f + 0.02f * t, 1.0f - 0.1f * t};
    const std::array<float, 3> gain{float(look.red), float(look.green), float(look.blue)};
    ColorMatrix tint = identity_matrix();
    for (int c = 0; c < 3; ++c) tint[at(c, c)] = gain[c] * warmth[c] / 100.0f;

    // Contrast pivots about mid-grey: the offset keeps 0.5 where it is.
    const float contrast = float(look.contrast) / 100.0f;
    ColorMatrix spread = identity_matrix();
    for (int c = 0; c < 3; ++c) {
        spread[at(c, c)] = contrast;
        spread[at(4, c)] = (1.0f - contrast) * 0.5f;
    }

    return matrix_multiply(matrix_multiply(saturation_matrix(k), tint), spread);
}

ColorMatrix boost_color_matrix(const BoostLook& boost) {
    const BoostLevels levels = boost_levels(boost);
    ColorMatrix lift = identity_matrix();
    for (int c = 0; c < 3; ++c) {
        lift[at(c, c)] = levels.gain * levels.channel_gain[c];
        lift[at(4, c)] = -levels.cut * levels.gain * levels.channel_gain[c];
    }
    return matrix_multiply(tint_desaturation(boost.tint), lift);
}
