/*
 * Checks how a tone curve is laid over a display's own ramp. For each entry, strength moves the
 * value from the straight line i/255 towards the curve, and the baseline is then read at that
 * position, between two entries if need be. The fixture's baseline is deliberately uneven and
 * differs by channel, so a result built from a straight line or the wrong channel would show.
 */
#include "color/display_ramp.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A display's own ramp that is nothing like a straight line, different on every channel.
Ramp calibrated_baseline() {
    Ramp base;
    for (int i = 0; i < 256; ++i) {
        // 255 × 257 = 65535, so this channel spans the whole 16-bit range in even steps.
        base[0][i] = uint16_t(i * 257);
        base[1][i] = uint16_t(std::lround(65535.0 * std::pow(i / 255.0, 2.2)));
        // A sawtooth: entry 0 is 1000 and entry 1 is 59900. Reading a thousandth of a step beside
        // an entry would already move the result by about 59.
        base[2][i] = uint16_t(i % 2 == 0 ? 1000 + i * 100 : 60000 - i * 100);
    }
    return base;
}

ToneCurve flat_curve(float level) {
    ToneCurve curve;
    for (auto& channel : curve) channel.fill(level);
    return curve;
}

// Straight 0..65535 on every channel, except entries 127 and 128, which differ by 1 so that
// halfway between them is exactly 100.5.
Ramp linear_baseline_with_step() {
    Ramp base;
    for (auto& channel : base) {
        for (int i = 0; i < 256; ++i) channel[i] = uint16_t(i * 257);
        channel[127] = 100;
        channel[128] = 101;
    }
    return base;
}

}  // namespace

class DisplayRamp : public ::testing::Test {
protected:
    const Ramp base = calibrated_baseline();
};

TEST_F(DisplayRamp, IdentityCurveAtFullStrengthKeepsTheBaseline) {
    // Entry i is read at 255 × (i/255), which must come back to the stored value in spite of float
    // rounding, or a neutral curve would alter the display's calibration.
    EXPECT_EQ(build_display_ramp(identity_tone_curve(), base, 1.0f), base);
}

TEST_F(DisplayRamp, ZeroStrengthKeepsTheBaselineWhateverTheCurve) {
    EXPECT_EQ(build_display_ramp(flat_curve(1.0f), base, 0.0f), base);
    EXPECT_EQ(build_display_ramp(flat_curve(0.0f), base, 0.0f), base);
}

TEST_F(DisplayRamp, FullStrengthReadsTheBaselineAtTheCurvesOutput) {
    // 1 everywhere: every entry takes the baseline's top, which is read on its own.
    const Ramp top = build_display_ramp(flat_curve(1.0f), base, 1.0f);
    const Ramp bottom = build_display_ramp(flat_curve(0.0f), base, 1.0f);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        for (int i = 0; i < 256; ++i) {
            // The sawtooth ends at 60000 − 25500 = 34500, so full output has to mean the top of
            // the baseline and not 65535.
            EXPECT_EQ(top[c][i], base[c][255]);
            EXPECT_EQ(bottom[c][i], base[c][0]);
        }
    }
    EXPECT_EQ(top[0][0], 65535);
}

TEST_F(DisplayRamp, EachChannelFollowsItsOwnCurve) {
    ToneCurve curve = identity_tone_curve();
    curve[2].fill(0.0f);
    const Ramp out = build_display_ramp(curve, base, 1.0f);
    EXPECT_EQ(out[0], base[0]);
    EXPECT_EQ(out[1], base[1]);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(out[2][i], base[2][0]) << i;
}

TEST(DisplayRampPoints, InterpolatesRoundsAndClamps) {
    const Ramp base = linear_baseline_with_step();
    struct Case {
        const char* name;
        int i;
        float curve_value;
        float strength;
        uint16_t want;
    };
    // The last row matters because not-a-number fails every comparison: a range check that asks
    // just for below 0 or above 1 would let it through to become an index.
    const Case cases[] = {
        // p = 255 × 0.25 = 63.75: 63 × 257 + 0.75 × 257 = 16191 + 192.75 → 16384.
        {"between two entries", 0, 0.25f, 1.0f, 16384},
        // p = 127.5: 100 + 0.5 × 1 = 100.5, a half that goes away from zero.
        {"halves round up", 0, 0.5f, 1.0f, 101},
        // y = 1 + 0.5 × (0 − 1) = 0.5: again 100.5.
        {"half strength moves halfway", 255, 0.0f, 0.5f, 101},
        // y = 0 + 0.5 × (1 − 0) = 0.5.
        {"half strength from the bottom", 0, 1.0f, 0.5f, 101},
        {"above 1 reads the top", 0, 1.5f, 1.0f, 65535},
        {"below 0 reads the bottom", 255, -0.5f, 1.0f, 0},
        {"not a number reads the bottom", 128, std::nanf(""), 1.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToneCurve curve = identity_tone_curve();
        // One entry is changed and the rest stays neutral, so each case checks a single lookup.
        for (auto& channel : curve) channel[c.i] = c.curve_value;
        const Ramp out = build_display_ramp(curve, base, c.strength);
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(out[ch][c.i], c.want);
    }
}
