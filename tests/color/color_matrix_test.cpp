/*
 * Checks the 5 × 5 colour matrices made from a look, a tint and a boost, and the product that
 * chains them. Pixels are row vectors [r, g, b, alpha, 1] multiplied from the left, so the first
 * factor of matrix_multiply acts first and row 4 holds the offsets. The expected order inside a
 * look is saturation, then temperature and channel gains, then contrast; inside a boost it is the
 * black cut, then the gain, with desaturation before the tint's gains. Tests read single entries
 * or send a pixel through the matrix, mostly against values worked out in the comments beside
 * them.
 */
#include "color/color_matrix.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Pixel = std::array<float, 3>;

constexpr float tolerance = 1e-5f;

float entry(const ColorMatrix& m, int row, int col) { return m[row * 5 + col]; }

// An opaque pixel [r, g, b, 1, 1] through the filter, the way the screen sees it.
Pixel through(const ColorMatrix& m, const Pixel& in) {
    // The fourth 1 is full opacity. The fifth is the constant that turns row 4 into an added
    // offset.
    const std::array<float, 5> v{in[0], in[1], in[2], 1.0f, 1.0f};
    Pixel out{};
    for (int c = 0; c < 3; ++c) {
        // Output c is the sum down column c. Nothing is cut to 0..1 here, so values such as 7.52
        // or a negative one stay visible to the tests, though a screen could not show them.
        for (int n = 0; n < 5; ++n) out[c] += v[n] * entry(m, n, c);
    }
    return out;
}

void expect_pixel(const Pixel& got, const Pixel& want) {
    for (int c = 0; c < 3; ++c) {
        // Adds the channel number to a failure, which EXPECT_NEAR alone would not show.
        SCOPED_TRACE(c);
        EXPECT_NEAR(got[c], want[c], tolerance);
    }
}

constexpr Pixel white{1.0f, 1.0f, 1.0f};
constexpr Pixel red{1.0f, 0.0f, 0.0f};
constexpr Pixel green{0.0f, 1.0f, 0.0f};
constexpr Pixel blue{0.0f, 0.0f, 1.0f};

}  // namespace

TEST(MatrixMultiply, RowsOfTheFirstMeetColumnsOfTheSecond) {
    ColorMatrix a;
    // All 25 entries differ. The two results checked at (1, 2) and (2, 1) mirror each other but
    // are not equal, so a product with rows and columns swapped fails.
    for (int i = 0; i < 25; ++i) a[i] = float(i);
    const ColorMatrix out = matrix_multiply(a, a);
    // Row 0 · column 0: 0·0 + 1·5 + 2·10 + 3·15 + 4·20 = 150.
    EXPECT_EQ(entry(out, 0, 0), 150.0f);
    // Row 1 (5..9) · column 2 (2, 7, 12, 17, 22): 10 + 42 + 84 + 136 + 198 = 470.
    EXPECT_EQ(entry(out, 1, 2), 470.0f);
    // Row 2 (10..14) · column 1 (1, 6, 11, 16, 21): 10 + 66 + 132 + 208 + 294 = 710.
    EXPECT_EQ(entry(out, 2, 1), 710.0f);
}

TEST(MatrixMultiply, FirstMatrixActsFirst) {
    ColorMatrix add_to_red = identity_matrix();
    // Row 4, column 0 is the offset added to red, whereas index 0 below is red's own gain.
    add_to_red[4 * 5 + 0] = 0.1f;
    ColorMatrix double_red = identity_matrix();
    double_red[0] = 2.0f;
    const Pixel dim_red{0.5f, 0.0f, 0.0f};
    // (0.5 + 0.1) × 2 = 1.2.
    EXPECT_NEAR(through(matrix_multiply(add_to_red, double_red), dim_red)[0], 1.2f, tolerance);
    // 0.5 × 2 + 0.1 = 1.1.
    EXPECT_NEAR(through(matrix_multiply(double_red, add_to_red), dim_red)[0], 1.1f, tolerance);
    // With the identity as first factor the sums involve only products by 0 and 1, so the result
    // can be compared exactly.
    EXPECT_EQ(matrix_multiply(identity_matrix(), add_to_red), add_to_red);
}

TEST(LookColorMatrix, NeutralColourFieldsGiveTheIdentity) {
    EXPECT_EQ(look_color_matrix(Look{}), identity_matrix());
    // Tone fields belong to the tone curve and vibrance up to 100 to the driver.
    Look tones;
    tones.gamma = 200;
    tones.brightness = 30;
    tones.blacks = -40;
    tones.shadow_tint = 70;
    tones.vibrance = 100;
    EXPECT_EQ(look_color_matrix(tones), identity_matrix());
}

// Colour strength k is the product of two settings limited one by one: saturation up to 300 as a
// percentage, and V, which stays 1 up to vibrance 100 and rises to 1.75 at 200. The product is not
// limited again, as the case with k 5.25 shows.
TEST(LookColorMatrix, SaturationAndVibranceAboveHundredSetColourStrength) {
    // Red row of S(k): (1 − k) × 0.2126 + k on the diagonal, (1 − k) × 0.2126 elsewhere.
    struct Case {
        const char* name;
        uint16_t saturation;
        std::optional<uint8_t> vibrance;
        float diagonal, other;
    };
    const Case cases[] = {
        {"saturation 150: k 1.5", 150, std::nullopt, 1.3937f, -0.1063f},
        {"vibrance 100 stays with the driver", 150, 100, 1.3937f, -0.1063f},
        {"vibrance 50 stays with the driver", 150, 50, 1.3937f, -0.1063f},
        // V = 1 + 1/100 × 0.75 = 1.0075: −0.0075 × 0.2126 = −0.0015945.
        {"vibrance 101: k 1.0075", 100, 101, 1.0059055f, -0.0015945f},
        // V = 1 + 100/100 × 0.75 = 1.75: −0.75 × 0.2126 = −0.15945.
        {"vibrance 200: k 1.75", 100, 200, 1.59055f, -0.15945f},
        {"vibrance 250 counts as 200", 100, 250, 1.59055f, -0.15945f},
        // 300/100 × 1.75 = 5.25: −4.25 × 0.2126 = −0.90355.
        {"saturation 300, vibrance 200: k 5.25", 300, 200, 4.34645f, -0.90355f},
        // min(400, 300) → k 3: −2 × 0.2126 = −0.4252.
        {"saturation 400 counts as 300", 400, std::nullopt, 2.5748f, -0.4252f},
        {"saturation 0 greys", 0, std::nullopt, 0.2126f, 0.2126f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh look for each case leaves the other fields neutral, so the matrix holds the
        // saturation step alone.
        Look look;
        look.saturation = c.saturation;
        look.vibrance = c.vibrance;
        const ColorMatrix m = look_color_matrix(look);
        // Row 0 shows where red input goes: its own output gets the diagonal value, and green and
        // blue get the other one. For k above 1 the other value is negative, which drives the
        // colours apart.
        EXPECT_NEAR(entry(m, 0, 0), c.diagonal, tolerance);
        EXPECT_NEAR(entry(m, 0, 1), c.other, tolerance);
        EXPECT_NEAR(entry(m, 0, 2), c.other, tolerance);
        // Whatever k, grey stays grey: each column of S sums to 1.
        expect_pixel(through(m, {0.4f, 0.4f, 0.4f}), {0.4f, 0.4f, 0.4f});
    }
}

TEST(LookColorMatrix, ZeroSaturationWeighsChannelsByLuminance) {
    Look look;
    // With k = 0 just the luminance weights remain, so each pure colour turns into a grey of its
    // own weight. The three weights add up to 1, which keeps white white.
    look.saturation = 0;
    const ColorMatrix m = look_color_matrix(look);
    expect_pixel(through(m, red), {0.2126f, 0.2126f, 0.2126f});
    expect_pixel(through(m, green), {0.7152f, 0.7152f, 0.7152f});
    expect_pixel(through(m, blue), {0.0722f, 0.0722f, 0.0722f});
}

// Warm and cool have separate factors per channel, each growing in a straight line with the
// temperature. The limit is 100 either way, and an int8_t reaches from −128 to 127, so both ends
// of the type are tried. Channel gains are percentages held to 50..150.
TEST(LookColorMatrix, TemperatureAndGainsScaleChannels) {
    struct Case {
        const char* name;
        int8_t temperature;
        uint8_t red, green, blue;
        Pixel white_becomes;
    };
    const Case cases[] = {
        // 1 + 0.1, 1 + 0.01, 1 − 0.28.
        {"warm 100", 100, 100, 100, 100, {1.1f, 1.01f, 0.72f}},
        // 1 + 0.1 × 0.5, 1 + 0.01 × 0.5, 1 − 0.28 × 0.5.
        {"warm 50", 50, 100, 100, 100, {1.05f, 1.005f, 0.86f}},
        // 1 − 0.22, 1 − 0.02, 1 + 0.1.
        {"cool 100", -100, 100, 100, 100, {0.78f, 0.98f, 1.1f}},
        // 1 − 0.22 × 0.5, 1 − 0.02 × 0.5, 1 + 0.1 × 0.5.
        {"cool 50", -50, 100, 100, 100, {0.89f, 0.99f, 1.05f}},
        {"warm 127 counts as 100", 127, 100, 100, 100, {1.1f, 1.01f, 0.72f}},
        {"cool 128 counts as 100", -128, 100, 100, 100, {0.78f, 0.98f, 1.1f}},
        {"gains", 0, 150, 50, 120, {1.5f, 0.5f, 1.2f}},
        {"gains out of range", 0, 255, 0, 100, {1.5f, 0.5f, 1.0f}},
        // 50 × 1.1 / 100 = 0.55, 100 × 1.01 / 100, 150 × 0.72 / 100 = 1.08.
        {"warmth times gains", 100, 50, 100, 150, {0.55f, 1.01f, 1.08f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Look look;
        look.temperature = c.temperature;
        look.red = c.red;
        look.green = c.green;
        look.blue = c.blue;
        const ColorMatrix m = look_color_matrix(look);
        // White has 1 in every channel, so each output is directly the factor applied to that
        // channel.
        expect_pixel(through(m, white), c.white_becomes);
        // Gains never mix channels.
        EXPECT_EQ(entry(m, 0, 1), 0.0f);
        EXPECT_EQ(entry(m, 2, 0), 0.0f);
    }
}

// Contrast c maps x to c × x + (1 − c) × 0.5, which makes 0.5 the one level that stays put. The
// setting is held to 50..150 before it is used.
TEST(LookColorMatrix, ContrastPivotsAboutMidGrey) {
    struct Case {
        uint8_t contrast;
        float diagonal, offset;
    };
    const Case cases[] = {
        {150, 1.5f, -0.25f},  // (1 − 1.5) × 0.5
        {50, 0.5f, 0.25f},    // (1 − 0.5) × 0.5
        {120, 1.2f, -0.1f},   // (1 − 1.2) × 0.5
        {255, 1.5f, -0.25f},  // counts as 150
        {0, 0.5f, 0.25f},     // counts as 50
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.contrast));
        Look look;
        look.contrast = c.contrast;
        const ColorMatrix m = look_color_matrix(look);
        for (int col = 0; col < 3; ++col) {
            EXPECT_NEAR(entry(m, col, col), c.diagonal, tolerance);
            EXPECT_NEAR(entry(m, 4, col), c.offset, tolerance);
        }
        // The offset must stay out of the alpha column, or contrast would change the opacity of an
        // opaque pixel.
        EXPECT_EQ(entry(m, 4, 3), 0.0f);
        // For contrast 150 this is 0.5 × 1.5 − 0.25 = 0.5, and for contrast 50 it is 0.5 × 0.5 +
        // 0.25 = 0.5.
        expect_pixel(through(m, {0.5f, 0.5f, 0.5f}), {0.5f, 0.5f, 0.5f});
    }
}

TEST(LookColorMatrix, SaturationComesFirstAndContrastLast) {
    Look grey_then_gain;
    grey_then_gain.saturation = 0;
    grey_then_gain.red = 150;
    // Grey first (0.2126 everywhere), then red × 1.5 = 0.3189; gains first would give 0.3189
    // on all three.
    expect_pixel(through(look_color_matrix(grey_then_gain), red), {0.3189f, 0.2126f, 0.2126f});

    // Gains and contrast do not commute, because contrast adds an offset. Green and blue have no
    // gain and end at 1 × 1.5 − 0.25 = 1.25.
    Look gain_then_contrast;
    gain_then_contrast.red = 150;
    gain_then_contrast.contrast = 150;
    // 1 × 1.5 × 1.5 − 0.25 = 2; contrast first would give (1.5 − 0.25) × 1.5 = 1.875.
    expect_pixel(through(look_color_matrix(gain_then_contrast), white), {2.0f, 1.25f, 1.25f});
}

// The weights w are the luminance weights, so the first entry is 0.3 + 0.7 × 0.2126 = 0.44882.
// Clear has to give the exact identity, so that chaining it in changes nothing.
TEST(TintDesaturation, ClearKeepsColourAndTheOthersShareOneDesaturation) {
    EXPECT_EQ(tint_desaturation(DarkTint::Clear), identity_matrix());
    // 0.3 + 0.7 × w on the diagonal and 0.7 × w elsewhere, per input row.
    const ColorMatrix want{
        0.44882f, 0.14882f, 0.14882f, 0.0f, 0.0f,
        0.50064f, 0.80064f, 0.50064f, 0.0f, 0.0f,
        0.05054f, 0.05054f, 0.35054f, 0.0f, 0.0f,
        0.0f,     0.0f,     0.0f,     1.0f, 0.0f,
        0.0f,     0.0f,     0.0f,     0.0f, 1.0f,
    };
    for (DarkTint tint : {DarkTint::Moonlight, DarkTint::Ember, DarkTint::Glacier, DarkTint::Fern}) {
        SCOPED_TRACE(int(tint));
        EXPECT_EQ(tint_desaturation(tint), want);
    }
    // The same table from the general formula with strength 0.3. Its rounding may differ from the
    // written-out decimals in the last bits, hence a tolerance here and exact equality above.
    const ColorMatrix computed = saturation_matrix(0.3f);
    for (int i = 0; i < 25; ++i) EXPECT_NEAR(computed[i], want[i], tolerance) << i;
}

// Gain is 1 + 7 × strength / 100, with strength held to 1..100, and the cut is 0.06 × black / 100.
// A matrix can only add after it multiplies, so a cut made before the gain has to be stored as
// −cut × gain. A plain −0.06 would be a cut after the gain and would not grow with the strength.
TEST(BoostColorMatrix, StrengthGivesGainAndBlackCutsBeforeIt) {
    struct Case {
        const char* name;
        uint8_t strength, black;
        float gain, offset;  // offset = −cut × gain
    };
    const Case cases[] = {
        {"strength 0 counts as 1", 0, 0, 1.07f, 0.0f},  // 1/100 × 7 + 1
        {"strength 1", 1, 0, 1.07f, 0.0f},
        {"strength 35", 35, 0, 3.45f, 0.0f},            // 0.35 × 7 + 1
        {"strength 100", 100, 0, 8.0f, 0.0f},
        {"strength 200 counts as 100", 200, 0, 8.0f, 0.0f},
        {"black 100", 100, 100, 8.0f, -0.48f},          // −0.06 × 8
        {"black 50", 100, 50, 8.0f, -0.24f},            // −0.03 × 8
        {"black 255 counts as 100", 100, 255, 8.0f, -0.48f},
        {"black 100 at strength 35", 35, 100, 3.45f, -0.207f},  // −0.06 × 3.45
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ColorMatrix m = boost_color_matrix({DarkTint::Clear, c.strength, c.black, true});
        for (int col = 0; col < 3; ++col) {
            EXPECT_NEAR(entry(m, col, col), c.gain, tolerance);
            EXPECT_NEAR(entry(m, 4, col), c.offset, tolerance);
        }
        EXPECT_EQ(entry(m, 0, 1), 0.0f);
        EXPECT_EQ(entry(m, 3, 3), 1.0f);
    }
    // (0.06 − 0.06) × 8 = 0 and (1 − 0.06) × 8 = 7.52.
    const ColorMatrix cut = boost_color_matrix({DarkTint::Clear, 100, 100, true});
    expect_pixel(through(cut, {0.06f, 0.06f, 0.06f}), {0.0f, 0.0f, 0.0f});
    expect_pixel(through(cut, white), {7.52f, 7.52f, 7.52f});
}

TEST(BoostColorMatrix, TintsDesaturateThenScaleChannels) {
    struct Case {
        DarkTint tint;
        Pixel white_becomes;  // 8 × tint gains: desaturation keeps white white
        Pixel red_becomes;    // 8 × gains × (0.44882, 0.14882, 0.14882), or pure red for clear
    };
    const Case cases[] = {
        {DarkTint::Clear, {8.0f, 8.0f, 8.0f}, {8.0f, 0.0f, 0.0f}},
        // gains 0.82, 0.9, 1: 0.44882 × 8 × 0.82, 0.14882 × 8 × 0.9, 0.14882 × 8.
        {DarkTint::Moonlight, {6.56f, 7.2f, 8.0f}, {2.9442592f, 1.071504f, 1.19056f}},
        // gains 1, 0.74, 0.38.
        {DarkTint::Ember, {8.0f, 5.92f, 3.04f}, {3.59056f, 0.8810144f, 0.4524128f}},
        // gains 0.45, 0.92, 1.
        {DarkTint::Glacier, {3.6f, 7.36f, 8.0f}, {1.615752f, 1.0953152f, 1.19056f}},
        // gains 0.5, 1, 0.55.
        {DarkTint::Fern, {4.0f, 8.0f, 4.4f}, {1.79528f, 1.19056f, 0.654808f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.tint));
        const ColorMatrix m = boost_color_matrix({c.tint, 100, 0, true});
        // Each column of the desaturation sums to 1 (0.44882 + 0.50064 + 0.05054 for red), so
        // white reaches the tint's gains unchanged.
        expect_pixel(through(m, white), c.white_becomes);
        // Pure red reveals the order. With the gains first, Ember would scale the red input by 1
        // and then spread it, giving green and blue the same 1.19056.
        expect_pixel(through(m, red), c.red_becomes);
    }
}
