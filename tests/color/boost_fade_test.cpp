/*
 * Pins how a look gives way to a boost as the fade runs from 0 to 1, on the two output paths
 * chosen by the last argument. Through the filter, fade_matrix is expected to carry the whole
 * boost, while fade_curve returns the look's curve or nothing. Through the ramps the work is
 * split: the matrix takes just the tint's desaturation, and the curve takes the gain, the black
 * cut and the tint's channel gains. The ends of the fade are compared with the plain look and
 * boost functions, the points between with numbers worked out by hand.
 */
#include "color/boost_fade.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

constexpr float tolerance = 1e-5f;
// Names for the use_gamma argument, so that a call shows which path it takes.
constexpr bool through_ramps = true;
constexpr bool through_filter = false;

// Entries are stored row by row, five to a row. Columns 0 to 2 are the colour outputs, and row 4
// holds the offset added to each.
float entry(const ColorMatrix& m, int row, int col) { return m[row * 5 + col]; }

Look red_gain(uint8_t red) {
    Look look;
    look.red = red;
    return look;
}

// Gamma 200 stands for 2.0, so the curve is x to the power 1/2: entry 1 is √(1/255) = 0.0626224. A
// curve this far from straight makes it plain whether the look's tones were used.
Look square_root_tones() {
    Look look;
    look.gamma = 200;
    return look;
}

// ASSERT_NEAR returns from this helper at the first bad entry, so a wrong curve gives one message
// instead of up to 768. The calling test still goes on.
void expect_near(const ToneCurve& got, const ToneCurve& want) {
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 256; ++i) {
            ASSERT_NEAR(got[c][i], want[c][i], tolerance) << "channel " << c << " entry " << i;
        }
    }
}

}  // namespace

TEST(FadeMatrix, LookAloneWithoutABoostOrBeforeItFadesIn) {
    Look look = red_gain(120);
    // Saturation fills the entries off the diagonal too, so the comparison below covers more than
    // the three gains.
    look.saturation = 150;
    const ColorMatrix plain = look_color_matrix(look);
    const BoostLook ember{DarkTint::Ember, 80, 30, false};
    struct Case {
        const char* name;
        std::optional<BoostLook> boost;
        float fade;
        bool use_gamma;
    };
    const Case cases[] = {
        {"no boost, filter", std::nullopt, 1.0f, through_filter},
        {"no boost, ramps", std::nullopt, 1.0f, through_ramps},
        {"fade 0, filter", ember, 0.0f, through_filter},
        {"fade 0, ramps", ember, 0.0f, through_ramps},
        {"fade below 0", ember, -0.5f, through_filter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Exact equality, since nothing of the boost may be mixed in yet, not even a rounding
        // error. A fade below 0 has to count as 0: taken as it is, −0.5 would push the matrix away
        // from the boost.
        EXPECT_EQ(fade_matrix(look, c.boost, c.fade, c.use_gamma), plain);
    }
}

// The strengths and black levels given here must leave no trace in the matrix, because on this
// path they belong to the curve from fade_curve. Applied in both places, the gain would act twice.
TEST(FadeMatrix, ThroughTheRampsCarriesOnlyTheTintsLossOfColour) {
    const Look look = red_gain(150);
    const ColorMatrix plain = look_color_matrix(look);

    // Clear has no loss of colour: the look stays exactly, at every fade.
    for (float fade : {0.5f, 1.0f}) {
        EXPECT_EQ(fade_matrix(look, BoostLook{DarkTint::Clear, 100, 100, true}, fade,
                              through_ramps),
                  plain);
    }
    // Without keepColors the boost takes the look's place.
    EXPECT_EQ(fade_matrix(look, BoostLook{DarkTint::Clear, 100, 0, false}, 1.0f, through_ramps),
              identity_matrix());
    EXPECT_EQ(fade_matrix(look, BoostLook{DarkTint::Moonlight, 50, 0, false}, 1.0f,
                          through_ramps),
              tint_desaturation(DarkTint::Moonlight));

    // With keepColors the look acts first: red × 1.5, then desaturated.
    const ColorMatrix kept =
        fade_matrix(look, BoostLook{DarkTint::Ember, 50, 0, true}, 1.0f, through_ramps);
    EXPECT_NEAR(entry(kept, 0, 0), 0.67323f, tolerance);  // 1.5 × 0.44882
    EXPECT_NEAR(entry(kept, 0, 1), 0.22323f, tolerance);  // 1.5 × 0.14882
    EXPECT_NEAR(entry(kept, 1, 1), 0.80064f, tolerance);  // green untouched by the look
    // Green's share in the red output, 0.7 × 0.7152. It shows the order: had the look come after
    // the desaturation, its gain would scale the whole red column and this entry would be 0.75096.
    EXPECT_NEAR(entry(kept, 1, 0), 0.50064f, tolerance);
}

TEST(FadeMatrix, ThroughTheFilterCarriesTheWholeBoost) {
    const Look look = red_gain(150);
    const BoostLook ember{DarkTint::Ember, 60, 40, false};
    EXPECT_EQ(fade_matrix(look, ember, 1.0f, through_filter), boost_color_matrix(ember));

    // With keepColors the boost acts first, then the look: ((x − 0.06) × 8) × 1.5 on red.
    const ColorMatrix kept =
        fade_matrix(look, BoostLook{DarkTint::Clear, 100, 100, true}, 1.0f, through_filter);
    EXPECT_NEAR(entry(kept, 0, 0), 12.0f, tolerance);   // 8 × 1.5
    // The gain of 12 is the same in either order, so this offset is what tells them apart. With
    // the look first, the boost's offset would be added afterwards and stay at −0.48.
    EXPECT_NEAR(entry(kept, 4, 0), -0.72f, tolerance);  // −0.48 × 1.5
    EXPECT_NEAR(entry(kept, 1, 1), 8.0f, tolerance);
    EXPECT_NEAR(entry(kept, 4, 1), -0.48f, tolerance);
}

TEST(FadeMatrix, FadeMixesEveryEntryFromLookToBoost) {
    // Look: identity. Boost: 8 on the diagonal and −0.48 under each colour column.
    const BoostLook full{DarkTint::Clear, 100, 100, false};
    struct Case {
        float fade, diagonal, offset;
    };
    const Case cases[] = {
        {0.25f, 2.75f, -0.12f},  // 1 + 7 × 0.25, −0.48 × 0.25
        {0.5f, 4.5f, -0.24f},
        {0.75f, 6.25f, -0.36f},
        {1.0f, 8.0f, -0.48f},
        {1.5f, 8.0f, -0.48f},    // fades above 1 count as 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fade);
        const ColorMatrix m = fade_matrix(Look{}, full, c.fade, through_filter);
        for (int col = 0; col < 3; ++col) {
            EXPECT_NEAR(entry(m, col, col), c.diagonal, tolerance);
            EXPECT_NEAR(entry(m, 4, col), c.offset, tolerance);
        }
        // Both ends of the mix have 0 here and 1 for alpha, so every fade must keep these values
        // exactly.
        EXPECT_EQ(entry(m, 0, 1), 0.0f);
        EXPECT_EQ(entry(m, 3, 3), 1.0f);
    }
}

TEST(FadeCurve, LookCurveWithoutABoost) {
    // A look without tone changes gives an empty optional, not an identity curve. Callers must
    // therefore test for a value before they read entries.
    EXPECT_FALSE(fade_curve(Look{}, std::nullopt, 1.0f, through_ramps).has_value());
    EXPECT_EQ(fade_curve(square_root_tones(), std::nullopt, 1.0f, through_ramps),
              look_tone_curve(square_root_tones()));
}

// The matrix fades gradually, but on this path the curve is either kept whole or dropped whole, so
// there has to be a switching point. It lies just above 0.5: exactly 0.5 still keeps the look's
// curve, and the next float after it does not. With kept colours the look goes on acting after the
// boost, so its curve stays even at fade 1.
TEST(FadeCurve, ThroughTheFilterTheLookCurveGoesPastHalfwayUnlessColoursAreKept) {
    const Look look = square_root_tones();
    const std::optional<ToneCurve> plain = look_tone_curve(look);
    struct Case {
        const char* name;
        bool keep_colors;
        float fade;
        bool look_curve_stays;
    };
    const Case cases[] = {
        {"replacing, fade 0", false, 0.0f, true},
        {"replacing, fade 0.5", false, 0.5f, true},
        {"replacing, just past 0.5", false, std::nextafter(0.5f, 1.0f), false},
        {"replacing, fade 1", false, 1.0f, false},
        {"keeping, fade 1", true, 1.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tint, strength and black level must not show in the curve, since the filter's matrix
        // already carries them.
        const BoostLook boost{DarkTint::Glacier, 70, 20, c.keep_colors};
        const auto curve = fade_curve(look, boost, c.fade, through_filter);
        if (c.look_curve_stays)
            EXPECT_EQ(curve, plain);
        else
            EXPECT_FALSE(curve.has_value());
    }
}

TEST(FadeCurve, ThroughTheRampsBeforeTheFadeTheLookCurveStays) {
    const BoostLook boost{DarkTint::Fern, 100, 50, true};
    // At fade 0 the boost adds no curve of its own, so a look without tone changes still yields no
    // value, even with colours kept.
    EXPECT_FALSE(fade_curve(Look{}, boost, 0.0f, through_ramps).has_value());
    EXPECT_EQ(fade_curve(square_root_tones(), boost, 0.0f, through_ramps),
              look_tone_curve(square_root_tones()));
}

TEST(FadeCurve, ThroughTheRampsWithoutKeptColoursTheBoostCurveStandsAlone) {
    // With kept colours off the boost replaces the look, so the square-root tones passed below
    // must not show at fade 1.
    const BoostLook boost{DarkTint::Ember, 60, 40, false};
    EXPECT_EQ(fade_curve(square_root_tones(), boost, 1.0f, through_ramps),
              boost_tone_curve(boost));
}

TEST(FadeCurve, ThroughTheRampsKeptColoursBoostTheLooksOutput) {
    // With no tone change of its own the look passes the boost curve through.
    const BoostLook ember{DarkTint::Ember, 1, 100, true};
    // Strength 1 gives a gain of only 1.07, which keeps blue's last entry below 1, where the cut
    // at 1 cannot hide a wrong product.
    const auto over_identity = fade_curve(Look{}, ember, 1.0f, through_ramps);
    ASSERT_TRUE(over_identity.has_value());
    expect_near(*over_identity, boost_tone_curve(ember));
    // Full input lands on the boost curve's last entry: (1 − 0.06) × 1.07 × 0.38 for blue.
    EXPECT_NEAR((*over_identity)[2][255], 0.382204f, tolerance);

    // √(1/255) = 0.0626224 → × 255 = 15.969 lies between entries 15 and 16 of x × 8, so
    // the result is 0.0626224 × 8 = 0.5009794.
    // √(4/255) × 255 = √1020 = 31.937 lies between 248/255 = 0.972549 and the cut at 1:
    // 0.972549 + 0.937439 × 0.027451 = 0.998283. √(8/255) × 255 = 45.2 lies where both are 1.
    const auto over_root = fade_curve(square_root_tones(), BoostLook{DarkTint::Clear, 100, 0, true},
                                      1.0f, through_ramps);
    ASSERT_TRUE(over_root.has_value());
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR((*over_root)[c][1], 0.5009794f, tolerance);
        EXPECT_NEAR((*over_root)[c][4], 0.998283f, tolerance);
        EXPECT_EQ((*over_root)[c][8], 1.0f);
        // √0 is 0 and black level 0 cuts nothing, so black must stay exactly black.
        EXPECT_EQ((*over_root)[c][0], 0.0f);
    }
}

// Entry 20 is used because its boosted value, 160/255, is still below the cut at 1. From entry 32
// on, × 8 exceeds 1, and the cut would hide the gain. Where the look has no curve, the mix starts
// from the straight line i/255.
TEST(FadeCurve, FadeMixesFromLookCurveToBoostCurve) {
    const BoostLook clear{DarkTint::Clear, 100, 0, false};
    struct Case {
        const char* name;
        Look look;
        float fade;
        int i;
        float want;
    };
    const Case cases[] = {
        // Identity 20/255 = 0.0784314 towards 20/255 × 8 = 0.627451.
        {"no look curve, fade 0.25", Look{}, 0.25f, 20, 0.2156863f},  // 0.0784314 + 0.549020 / 4
        {"no look curve, fade 0.5", Look{}, 0.5f, 20, 0.3529412f},    // 0.0784314 + 0.549020 / 2
        // Without keepColors towards the boost curve alone: √(1/255) = 0.0626224 towards
        // 1/255 × 8 = 0.0313725 gives 0.0626224 − 0.0312499 / 2.
        {"square-root look, fade 0.5", square_root_tones(), 0.5f, 1, 0.0469975f},
        {"fade 1", Look{}, 1.0f, 20, 0.627451f},
        {"fades above 1 count as 1", Look{}, 2.0f, 20, 0.627451f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto curve = fade_curve(c.look, clear, c.fade, through_ramps);
        ASSERT_TRUE(curve.has_value());
        // The clear tint treats the three channels alike, so one expected value serves them all.
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR((*curve)[ch][c.i], c.want, tolerance);
    }
}
