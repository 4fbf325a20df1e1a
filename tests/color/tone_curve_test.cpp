/*
 * Pins the numbers in the three-channel, 256-entry curves that turn an input level i, read as
 * i/255, into an output from 0 to 1. The look tests settle first whether a look gets a curve at
 * all, then check its tone fields alone, both tints together, and a grid of combinations. The
 * boost tests cover a second kind of curve, made from a dark tint, a strength and a black level.
 * Hand-worked values go through expect_points, while the grid is checked only for range and order.
 */
#include "color/tone_curve.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The expected values are rounded to about seven digits, so equality would be too strict. One
// input step is 1/255 ≈ 0.0039, so an off-by-one entry on a sloping part still fails clearly.
constexpr float tolerance = 1e-5f;

// One entry of a curve, and what it should be on red, green and blue.
struct Point {
    // Used as an index into each channel with no check here, so keep it in 0..255.
    int i;
    std::array<float, 3> want;
};

constexpr std::array<float, 3> all(float v) { return {v, v, v}; }

// A failure is reported at this helper's own line, so the trace must name the entry and channel.
// EXPECT rather than ASSERT lets one run show all the wrong points.
void expect_points(const ToneCurve& curve, const std::vector<Point>& points) {
    for (const auto& point : points) {
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE("entry " + std::to_string(point.i) + " channel " + std::to_string(c));
            EXPECT_NEAR(curve[c][point.i], point.want[c], tolerance);
        }
    }
}

}  // namespace

TEST(IdentityToneCurve, IsInputOverFullScale) {
    expect_points(identity_tone_curve(), {{0, all(0.0f)}, {51, all(0.2f)}, {255, all(1.0f)}});
}

TEST(LookToneCurve, NoneWhenTheLookChangesNoTones) {
    EXPECT_FALSE(look_tone_curve(Look{}).has_value());
    Look colours_only;
    colours_only.saturation = 0;
    colours_only.vibrance = 200;
    colours_only.contrast = 150;
    colours_only.temperature = -100;
    colours_only.red = 50;
    EXPECT_FALSE(look_tone_curve(colours_only).has_value());
}

// Each field is moved alone, because one missed when deciding whether a curve is needed would have
// its setting silently dropped. -1 is the smallest step off zero and also catches a check for
// positive values only.
TEST(LookToneCurve, EveryToneFieldAloneAsksForACurve) {
    struct Case {
        const char* name;
        int8_t Look::*field;
    };
    const Case cases[] = {
        {"brightness", &Look::brightness},   {"highlights", &Look::highlights},
        {"shadows", &Look::shadows},         {"blacks", &Look::blacks},
        {"whites", &Look::whites},           {"shadowTint", &Look::shadow_tint},
        {"highlightTint", &Look::highlight_tint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Look look;
        look.*c.field = -1;
        EXPECT_TRUE(look_tone_curve(look).has_value());
    }
    // Gamma is a uint8_t, which the int8_t member pointer above can't address, and it rests at 100
    // (power 100/100 = 1) instead of 0.
    Look gamma;
    gamma.gamma = 101;
    EXPECT_TRUE(look_tone_curve(gamma).has_value());
}

// Each case moves one field of a default look, so its numbers come from that field alone. Opposite
// signs need not mirror each other: blacks 100 cuts 0.12 off and stretches the rest back to white,
// while blacks -100 squeezes the curve into 0.12 to 1.
TEST(LookToneCurve, FieldsShapeTheCurve) {
    struct Case {
        const char* name;
        Look look;
        std::vector<Point> points;
    };
    const auto with = [](auto Look::*field, auto value) {
        Look look;
        look.*field = value;
        return look;
    };
    // Shadows weigh by T(x) = 6.75 × x × (1 − x)², highlights by E(x) = 6.75 × x² × (1 − x). They
    // peak at 1 where x is 1/3 and 2/3, which are entries 85 and 170 exactly, and are 0 at both
    // ends, so black and white stay put. A full tint shifts red by 0.07, green by 0.15 of that and
    // blue by −0.07, times the same weights.
    const Case cases[] = {
        // Power 100/200 = 0.5: √(1/255) = 0.0626224, √(64/255) = 0.5009794,
        // √(128/255) = 0.7084919.
        {"gamma 200 takes the square root", with(&Look::gamma, uint8_t(200)),
         {{0, all(0.0f)}, {1, all(0.0626224f)}, {64, all(0.5009794f)},
          {128, all(0.7084919f)}, {255, all(1.0f)}}},
        // Power 2: (64/255)² = 0.0629912, (128/255)² = 0.2519646.
        {"gamma 50 squares", with(&Look::gamma, uint8_t(50)),
         {{64, all(0.0629912f)}, {128, all(0.2519646f)}, {255, all(1.0f)}}},
        // Counts as 250, power 0.4: (128/255)^0.4 = 0.7590457.
        {"gamma 255 counts as 250", with(&Look::gamma, uint8_t(255)),
         {{128, all(0.7590457f)}, {255, all(1.0f)}}},
        // x × 1.5: 85/255 → 0.5, 170/255 → 1 and it stays there.
        {"brightness 50 reaches the top at two thirds", with(&Look::brightness, int8_t(50)),
         {{85, all(0.5f)}, {170, all(1.0f)}, {200, all(1.0f)}, {255, all(1.0f)}}},
        // x × 0.5: 128/255 × 0.5 = 0.2509804.
        {"brightness -50 halves", with(&Look::brightness, int8_t(-50)),
         {{128, all(0.2509804f)}, {255, all(0.5f)}}},
        {"brightness -128 counts as -50", with(&Look::brightness, int8_t(-128)),
         {{255, all(0.5f)}}},
        // lo 0.12, span 0.88: 30/255 = 0.1176 is still black; (128/255 − 0.12)/0.88 = 0.4340463.
        {"blacks 100 deepen the blacks", with(&Look::blacks, int8_t(100)),
         {{0, all(0.0f)}, {30, all(0.0f)}, {128, all(0.4340463f)}, {255, all(1.0f)}}},
        // lift 0.12, room 0.88: 128/255 × 0.88 + 0.12 = 0.5617255.
        {"blacks -100 raise the blacks", with(&Look::blacks, int8_t(-100)),
         {{0, all(0.12f)}, {128, all(0.5617255f)}, {255, all(1.0f)}}},
        // span 0.85: (216/255)/0.85 = 0.9965398, and from 217/255 = 0.851 on it is white.
        {"whites 100 brighten towards white", with(&Look::whites, int8_t(100)),
         {{0, all(0.0f)}, {216, all(0.9965398f)}, {217, all(1.0f)}, {255, all(1.0f)}}},
        // room 0.85: 128/255 × 0.85 = 0.4266667.
        {"whites -100 dim the top", with(&Look::whites, int8_t(-100)),
         {{0, all(0.0f)}, {128, all(0.4266667f)}, {255, all(0.85f)}}},
        // T(1/3) = 6.75 × 1/3 × 4/9 = 1: 1/3 ± 0.12; the ends stay.
        {"shadows 100 lift at a third", with(&Look::shadows, int8_t(100)),
         {{0, all(0.0f)}, {85, all(0.4533333f)}, {255, all(1.0f)}}},
        {"shadows -100 lower at a third", with(&Look::shadows, int8_t(-100)),
         {{85, all(0.2133333f)}}},
        // E(2/3) = 6.75 × 4/9 × 1/3 = 1: 2/3 ± 0.12.
        {"highlights 100 lift at two thirds", with(&Look::highlights, int8_t(100)),
         {{0, all(0.0f)}, {170, all(0.7866667f)}, {255, all(1.0f)}}},
        {"highlights -100 lower at two thirds", with(&Look::highlights, int8_t(-100)),
         {{170, all(0.5466667f)}}},
        // s = 0.07, T(1/3) = 1: red 1/3 + 0.07, green 1/3 + 0.15 × 0.07, blue 1/3 − 0.07.
        {"shadow tint 100 warms the shadows", with(&Look::shadow_tint, int8_t(100)),
         {{0, all(0.0f)}, {85, {0.4033333f, 0.3438333f, 0.2633333f}}, {255, all(1.0f)}}},
        {"shadow tint -100 cools the shadows", with(&Look::shadow_tint, int8_t(-100)),
         {{85, {0.2633333f, 0.3228333f, 0.4033333f}}}},
        // h = −0.07, E(2/3) = 1: red 2/3 − 0.07, green 2/3 − 0.0105, blue 2/3 + 0.07.
        {"highlight tint -100 cools the highlights", with(&Look::highlight_tint, int8_t(-100)),
         {{170, {0.5966667f, 0.6561667f, 0.7366667f}}, {255, all(1.0f)}}},
        // E(1/3) = 6.75 × 1/9 × 2/3 = 0.5: red 1/3 + 0.035, blue 1/3 − 0.035.
        {"highlight tint reaches into the shadows", with(&Look::highlight_tint, int8_t(100)),
         {{85, {0.3683333f, 0.3385833f, 0.2983333f}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto curve = look_tone_curve(c.look);
        // Must stop the test here, since reading through an empty optional is undefined.
        ASSERT_TRUE(curve.has_value());
        expect_points(*curve, c.points);
    }
}

// The shifts add because E is still 0.5 where T peaks. Green follows with 0.15 of the sum: 1/3 +
// 0.15 × 0.105 = 0.3490833.
TEST(LookToneCurve, BothTintsAddUp) {
    Look look;
    look.shadow_tint = 100;
    look.highlight_tint = 100;
    // At 1/3: red 1/3 + 0.07 × 1 + 0.07 × 0.5 = 0.4383333, blue 1/3 − 0.105 = 0.2283333.
    const auto curve = look_tone_curve(look);
    ASSERT_TRUE(curve.has_value());
    expect_points(*curve, {{85, {0.4383333f, 0.3490833f, 0.2283333f}}});
}

// Fields that are harmless alone can outrun the curve together. Near 0, T climbs at 6.75 per unit,
// so a pull of 0.12 + 0.07 on red falls at 0.19 × 6.75 = 1.28 while a straight line rises at only
// 1.
TEST(LookToneCurve, EveryCurveRisesAndStaysInRange) {
    // Every field at its extremes and at rest, in every combination.
    const std::array<int8_t, 3> extremes{-100, 0, 100};
    const std::array<uint8_t, 3> gammas{50, 100, 250};
    const std::array<int8_t, 3> brightnesses{-50, 0, 50};
    int combination = 0;
    for (uint8_t gamma : gammas)
    for (int8_t brightness : brightnesses)
    for (int8_t highlights : extremes)
    for (int8_t shadows : extremes)
    for (int8_t blacks : extremes)
    for (int8_t whites : extremes)
    for (int8_t shadow_tint : extremes)
    for (int8_t highlight_tint : extremes) {
        Look look;
        look.gamma = gamma;
        look.brightness = brightness;
        look.highlights = highlights;
        look.shadows = shadows;
        look.blacks = blacks;
        look.whites = whites;
        look.shadow_tint = shadow_tint;
        look.highlight_tint = highlight_tint;
        const auto curve = look_tone_curve(look);
        // A combination without a curve is skipped and not counted, so the number in a failure
        // message is how many curves passed before it, not the position among the 3⁸ = 6561
        // combinations.
        if (!curve) continue;
        for (int c = 0; c < 3; ++c) {
            for (int i = 0; i < 256; ++i) {
                ASSERT_GE((*curve)[c][i], 0.0f) << combination << " channel " << c << " " << i;
                ASSERT_LE((*curve)[c][i], 1.0f) << combination << " channel " << c << " " << i;
                if (i > 0) {
                    // Equal neighbours are allowed, because a curve is flat where it is held at a
                    // limit, as brightness 50 is from entry 170 on.
                    ASSERT_GE((*curve)[c][i], (*curve)[c][i - 1])
                        << combination << " channel " << c << " " << i;
                }
            }
        }
        ++combination;
    }
}

// The tint's gain must act before the limit at 1: ember's blue at entry 255 is 8 × 0.38 = 3.04 and
// so still ends at 1. With the limit first it would end at 0.38.
TEST(BoostToneCurve, TintGainsScaleTheLift) {
    struct Case {
        DarkTint tint;
        std::array<float, 3> at_20;  // 20/255 × 8 = 0.627451, times the tint's gains
    };
    const Case cases[] = {
        {DarkTint::Clear, all(0.627451f)},
        {DarkTint::Moonlight, {0.5145098f, 0.5647059f, 0.627451f}},  // × 0.82, 0.9, 1
        {DarkTint::Ember, {0.627451f, 0.4643137f, 0.2384314f}},      // × 1, 0.74, 0.38
        {DarkTint::Glacier, {0.2823529f, 0.5772549f, 0.627451f}},    // × 0.45, 0.92, 1
        {DarkTint::Fern, {0.3137255f, 0.627451f, 0.3450980f}},       // × 0.5, 1, 0.55
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.tint));
        // 31/255 × 8 = 0.9725490 is the last entry below the top; the curves stop at 1.
        expect_points(boost_tone_curve({c.tint, 100, 0, true}),
                      {{0, all(0.0f)}, {20, c.at_20}, {255, all(1.0f)}});
    }
    expect_points(boost_tone_curve({DarkTint::Clear, 100, 0, true}),
                  {{31, all(0.972549f)}, {32, all(1.0f)}});
}

// With the gain first, entry 15 would come out as 15/255 × 8 − 0.06 = 0.41 instead of 0. The gain
// is 1.07 at strength 1 and 8 at strength 100, and the range lost to the cut isn't stretched back.
TEST(BoostToneCurve, BlackCutsBeforeTheGain) {
    // (15/255 − 0.06) × 8 < 0 → 0; (16/255 − 0.06) × 8 = 0.0219608; (1 − 0.06) × 8 > 1.
    expect_points(boost_tone_curve({DarkTint::Clear, 100, 100, true}),
                  {{15, all(0.0f)}, {16, all(0.0219608f)}, {255, all(1.0f)}});
    // Strength 1 keeps the top below 1: (1 − 0.06) × 1.07 × 0.38 = 0.382204 for ember's blue.
    expect_points(boost_tone_curve({DarkTint::Ember, 1, 100, true}),
                  {{255, {1.0f, 0.744292f, 0.382204f}}});
}

// Compared exactly, without the tolerance: a setting past its limit must give the very same
// entries as the limit. Strength counts as at least 1, and both numbers as at most 100.
TEST(BoostToneCurve, OutOfRangeSettingsCountAsTheirLimits) {
    EXPECT_EQ(boost_tone_curve({DarkTint::Fern, 0, 0, true}),
              boost_tone_curve({DarkTint::Fern, 1, 0, true}));
    EXPECT_EQ(boost_tone_curve({DarkTint::Fern, 255, 255, false}),
              boost_tone_curve({DarkTint::Fern, 100, 100, false}));
}
