// The crosshair figure: the shapes each style gives, and the pixels they become.
#include "crosshair/crosshair_figure.hpp"

#include <gtest/gtest.h>

#include "crosshair/figure_raster.hpp"
#include "switcher/switcher_world.hpp"

namespace {

// Turns the outline off so that each shape gives one part. The other fields keep their defaults,
// on which the expected numbers rest: size 8, gap 4, thickness 2.
Crosshair plain(std::string style) {
    Crosshair c;
    c.style = std::move(style);
    c.outline = false;
    return c;
}

// The default crosshair colour, and also what an unreadable colour setting falls back to.
const Rgb lilac{0xc9, 0xb6, 0xff};
const Rgb black{0, 0, 0};

FigurePart fill(FigureShape shape, Rgb color = lilac) { return {std::move(shape), color, FigureFill{}}; }
FigurePart stroke(FigureShape shape, double width, Rgb color = lilac) {
    return {std::move(shape), color, FigureStroke{width}};
}

}  // namespace

// A 240-unit figure has its centre at (120, 120). The default upper bar therefore starts at 120 −
// 4 − 8 = 108, is 8 long, and spans 119 to 121 across. Order matters in the lists, since parts are
// compared by index.
TEST(CrosshairFigure, EachStyleDrawsItsShapes) {
    struct Case {
        const char* name;
        Crosshair crosshair;
        std::vector<FigurePart> want;
    };
    Crosshair circle = plain("circle");
    circle.gap = 6;
    circle.size = 10;
    Crosshair box = plain("box");
    Crosshair chevron = plain("chevron");
    chevron.gap = 2;
    chevron.size = 9;
    Crosshair dot = plain("dot");
    dot.size = 6;
    Crosshair cross_with_dot = plain("cross");
    cross_with_dot.thickness = 1;
    cross_with_dot.dot = true;
    // Style names are matched with their case, so the capital letter makes this one unknown.
    Crosshair unknown = plain("Cross");
    Crosshair unknown_with_dot = plain("star");
    unknown_with_dot.dot = true;
    unknown_with_dot.thickness = 4;
    // Only size and thickness are raised to 1. Gap 0 is kept, so the bars start right at the
    // centre.
    Crosshair zero = plain("t");
    zero.size = 0;
    zero.thickness = 0;
    zero.gap = 0;
    const Case cases[] = {
        {"cross: up, down, left, right",
         plain("cross"),
         {fill(FigureRect{119, 108, 2, 8}), fill(FigureRect{119, 124, 2, 8}), fill(FigureRect{108, 119, 8, 2}),
          fill(FigureRect{124, 119, 8, 2})}},
        {"t: never the upper bar",
         plain("t"),
         {fill(FigureRect{119, 124, 2, 8}), fill(FigureRect{108, 119, 8, 2}), fill(FigureRect{124, 119, 8, 2})}},
        {"circle: radius gap + size / 2", circle, {stroke(FigureCircle{{120, 120}, 11}, 2)}},
        {"box: 112 to 128", box, {stroke(FigureRect{112, 112, 16, 16}, 2)}},
        {"chevron: a caret opening downwards",
         chevron,
         {stroke(FigurePolyline{{{111, 122 + 0.7 * 9}, {120, 122}, {129, 122 + 0.7 * 9}}}, 2)}},
        {"dot style: radius size / 4 + thickness / 2", dot, {fill(FigureCircle{{120, 120}, 2.5})}},
        {"a centre dot of at least radius 1, drawn last",
         cross_with_dot,
         {fill(FigureRect{119.5, 108, 1, 8}), fill(FigureRect{119.5, 124, 1, 8}), fill(FigureRect{108, 119.5, 8, 1}),
          fill(FigureRect{124, 119.5, 8, 1}), fill(FigureCircle{{120, 120}, 1})}},
        {"an unknown style draws nothing", unknown, {}},
        {"an unknown style with a dot draws the dot", unknown_with_dot, {fill(FigureCircle{{120, 120}, 3})}},
        {"size and thickness 0 are drawn as 1",
         zero,
         {fill(FigureRect{119.5, 120, 1, 1}), fill(FigureRect{119, 119.5, 1, 1}), fill(FigureRect{120, 119.5, 1, 1})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CrosshairFigure figure = crosshair_figure(c.crosshair, 240);
        // Must hold before the loop, which indexes both lists by the same i.
        ASSERT_EQ(figure.parts.size(), c.want.size());
        for (std::size_t i = 0; i < c.want.size(); ++i) {
            SCOPED_TRACE(i);
            // The chevron's ends lie at 122 + 0.7 × 9, which binary floating point can't hold
            // exactly, so its points get a small tolerance. The other shapes compare with plain
            // equality.
            if (const auto* line = std::get_if<FigurePolyline>(&c.want[i].shape)) {
                const auto& got = std::get<FigurePolyline>(figure.parts[i].shape).points;
                ASSERT_EQ(got.size(), line->points.size());
                for (std::size_t p = 0; p < got.size(); ++p) {
                    EXPECT_NEAR(got[p].x, line->points[p].x, 1e-9);
                    EXPECT_NEAR(got[p].y, line->points[p].y, 1e-9);
                }
                EXPECT_EQ(figure.parts[i].paint, c.want[i].paint);
            } else {
                EXPECT_EQ(figure.parts[i], c.want[i]);
            }
        }
    }
}

// Each outline comes just before its own part, so four bars give eight parts. On a filled bar the
// outline is a stroke 2 wide centred on the edge: one unit shows outside and the fill covers the
// inner one. A stroked ring has no fill to do that, so its outline follows the same circle at
// thickness + 2, here 3 + 2 = 5.
TEST(CrosshairFigure, TheOutlineIsPaintedUnderEveryPart) {
    Crosshair bars;  // the defaults: cross with a black outline
    const CrosshairFigure solid = crosshair_figure(bars, 240);
    ASSERT_EQ(solid.parts.size(), 8u);
    EXPECT_EQ(solid.parts[0], stroke(FigureRect{119, 108, 2, 8}, 2, black));
    EXPECT_EQ(solid.parts[1], fill(FigureRect{119, 108, 2, 8}));

    Crosshair ring = bars;
    ring.style = "circle";
    ring.thickness = 3;
    ring.outline_color = "#102030";
    const CrosshairFigure line = crosshair_figure(ring, 240);
    ASSERT_EQ(line.parts.size(), 2u);
    EXPECT_EQ(line.parts[0], stroke(FigureCircle{{120, 120}, 8}, 5, Rgb{0x10, 0x20, 0x30}));
    EXPECT_EQ(line.parts[1], stroke(FigureCircle{{120, 120}, 8}, 3));
}

// Spaces round a colour and capital digits are accepted, but it must be # and six hex digits: the
// short form, a colour name or a single bad digit gives the default. Opacity is a percentage,
// capped at 1 (255 → 1.0) but with no lower floor, so 0 is fully clear.
TEST(CrosshairFigure, ColoursAndOpacityAsReadFromTheSettingsFile) {
    struct Case {
        const char* color;
        uint8_t opacity;
        Rgb want_color;
        double want_opacity;
    };
    const Case cases[] = {
        {" #FFA07A ", 100, {0xff, 0xa0, 0x7a}, 1.0},
        {"#fff", 10, lilac, 0.1},
        {"red", 255, lilac, 1.0},
        {"#00ff0g", 0, lilac, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        Crosshair crosshair = plain("dot");
        crosshair.color = c.color;
        crosshair.opacity = c.opacity;
        const CrosshairFigure figure = crosshair_figure(crosshair, 240);
        EXPECT_EQ(figure.parts.at(0).color, c.want_color);
        EXPECT_DOUBLE_EQ(figure.opacity, c.want_opacity);
    }
}

// The default bars have whole-number edges, so at one pixel a unit no pixel is partly covered and
// exact colours can be expected. The outline, 2 wide on the edge at 119, reaches out to 118.
TEST(FigureRaster, BarsHaveCrispEdgesAndTheOutlineShowsOnePixelOutside) {
    const RgbaImage image = draw_figure(crosshair_figure(Crosshair{}, 240), 240, 240);
    ASSERT_EQ(image.width, 240u);
    const std::array<uint8_t, 4> colour{0xc9, 0xb6, 0xff, 255}, border{0, 0, 0, 255}, clear{0, 0, 0, 0};
    // The upper bar: columns 119 and 120, rows 108 to 115; its border one pixel round it.
    for (uint32_t y = 108; y < 116; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(pixel(image, 119, y), colour);
        EXPECT_EQ(pixel(image, 120, y), colour);
        EXPECT_EQ(pixel(image, 118, y), border);
        EXPECT_EQ(pixel(image, 121, y), border);
        EXPECT_EQ(pixel(image, 117, y), clear);
        EXPECT_EQ(pixel(image, 122, y), clear);
    }
    EXPECT_EQ(pixel(image, 119, 107), border);
    EXPECT_EQ(pixel(image, 119, 116), border);
    EXPECT_EQ(pixel(image, 119, 117), clear);
    EXPECT_EQ(pixel(image, 120, 120), clear);  // the gap
    EXPECT_EQ(pixel(image, 0, 0), clear);
}

// Draws 240 units on 360 pixels. Opacity 50 shows only in alpha, 0.5 × 255 = 127.5 rounded to 128;
// the colour bytes stay at full value and are not multiplied by it.
TEST(FigureRaster, TheFigureGrowsWithTheScaleAndFadesAsAWhole) {
    Crosshair c = plain("cross");
    c.opacity = 50;
    const RgbaImage image = draw_figure(crosshair_figure(c, 240), 240, 360);
    ASSERT_EQ(image.width, 360u);
    ASSERT_EQ(image.height, 360u);
    // At 1.5 pixels a unit the upper bar spans x 178.5 to 181.5: the centres of 178 to 180.
    for (uint32_t x : {178u, 179u, 180u}) EXPECT_EQ(pixel(image, x, 165), (std::array<uint8_t, 4>{0xc9, 0xb6, 0xff, 128}));
    // Both edges fall on pixel centres, 178.5 and 181.5. The left one counts as inside and the
    // right one as outside, which keeps the bar at 3 pixels instead of 4.
    EXPECT_EQ(pixel(image, 177, 165)[3], 0);
    EXPECT_EQ(pixel(image, 181, 165)[3], 0);
}

TEST(FigureRaster, SmoothShapesAreWhereTheirGeometrySaysAndSymmetric) {
    Crosshair ring = plain("circle");
    ring.gap = 6;
    ring.size = 10;  // radius 11, line 2 wide: from 10 to 12
    const RgbaImage circle = draw_figure(crosshair_figure(ring, 240), 240, 240);
    EXPECT_EQ(pixel(circle, 120 + 10, 120)[3], 255);  // x 130..131 lies within 10..12 of the centre
    // Pixel 132 begins 12 units from the centre, just where the line ends, so it must stay fully
    // clear.
    EXPECT_EQ(pixel(circle, 120 + 12, 120)[3], 0);
    EXPECT_EQ(pixel(circle, 120, 120)[3], 0);

    Crosshair caret = plain("chevron");
    caret.gap = 2;
    caret.size = 9;
    caret.thickness = 2;
    const RgbaImage chevron = draw_figure(crosshair_figure(caret, 240), 240, 240);
    // The mitred tip reaches 1 / sin(55°) ≈ 1.22 above (120, 122); the square ends reach
    // one unit beyond the end points.
    EXPECT_GT(pixel(chevron, 119, 120)[3], 0);
    // The tip is at 122 − 1.22 = 120.78, so it touches row 120 but never row 119. A blunt or
    // rounded join would end lower.
    EXPECT_EQ(pixel(chevron, 119, 119)[3], 0);
    EXPECT_GT(pixel(chevron, 110, 128)[3], 0);
    EXPECT_EQ(pixel(chevron, 120, 125)[3], 0);  // inside the caret
    // Pixel x covers x to x + 1, so its mirror image about 120 is pixel 239 − x, not 240 − x.
    // Walking the left half is enough. The margin of 16 in 255 leaves room for slanted edges being
    // smoothed a little differently on the two sides.
    for (uint32_t y = 115; y < 135; ++y)
        for (uint32_t x = 100; x < 120; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_NEAR(pixel(chevron, x, y)[3], pixel(chevron, 239 - x, y)[3], 16);
        }
}
