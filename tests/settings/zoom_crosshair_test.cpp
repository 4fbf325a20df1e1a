#include <gtest/gtest.h>

#include "settings/crosshair_json.hpp"
#include "settings/zoom_json.hpp"

TEST(ZoomJson, ReadingAndRange) {
    auto empty = record_from_value<Zoom>(Json::parse("{}"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, Zoom{});
    auto partial = record_from_value<Zoom>(Json::parse("[true]"));
    ASSERT_TRUE(partial);
    EXPECT_EQ(*partial, Zoom{.enabled = true});
    auto widest = record_from_value<Zoom>(Json::parse(R"({"level":65535})"));
    ASSERT_TRUE(widest);
    EXPECT_EQ(widest->level, 65535);
    for (const char* bad : {"[true,4,false,200,false,true,0]", R"({"level":65536})", R"({"level":-1})",
                            R"({"level":200.0})", R"({"smooth":null})", "null"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(record_from_value<Zoom>(Json::parse(bad)));
    }
    struct Case {
        uint16_t in, want;
    };
    for (const Case c : {Case{0, 150}, Case{100, 150}, Case{150, 150}, Case{275, 275}, Case{400, 400},
                         Case{500, 400}, Case{65535, 400}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(zoom_level_in_range(c.in), c.want);
    }
}

TEST(CrosshairJson, Reading) {
    auto empty = record_from_value<Crosshair>(Json::parse("{}"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, default_crosshair());
    auto wide = record_from_value<Crosshair>(Json::parse(R"({"offsetX":-32768,"style":"Anything"})"));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->offset_x, -32768);
    EXPECT_EQ(wide->style, "Anything");
    for (const char* bad : {R"({"offsetX":32768})", R"({"size":256})", R"({"color":null})", R"({"color":7})",
                            R"({"gap":4.0})", "[false,0,false,\"t\",\"#000000\",1,1,0,false,false,\"#000000\",10,0,0,0]"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(record_from_value<Crosshair>(Json::parse(bad)));
    }
}

TEST(CrosshairRange, WhatTheCommandStores) {
    Crosshair in;
    in.style = "Cross";
    in.color = " \t#ABCDEF\xE2\x80\x83";
    in.outline_color = "#12345g";
    in.size = 0;
    in.thickness = 13;
    in.gap = 41;
    in.opacity = 0;
    in.offset_x = -1000;
    in.offset_y = 401;
    in.enabled = true;
    in.key = 77;
    const Crosshair out = crosshair_in_range(in);
    EXPECT_EQ(out.style, "cross");
    EXPECT_EQ(out.color, "#abcdef");
    EXPECT_EQ(out.outline_color, "#000000");
    EXPECT_EQ(out.size, 1);
    EXPECT_EQ(out.thickness, 12);
    EXPECT_EQ(out.gap, 40);
    EXPECT_EQ(out.opacity, 10);
    EXPECT_EQ(out.offset_x, -400);
    EXPECT_EQ(out.offset_y, 400);
    EXPECT_TRUE(out.enabled);
    EXPECT_EQ(out.key, 77u);

    struct Case {
        const char* style;
        const char* color;
        uint8_t size, opacity;
        const char* want_style;
        const char* want_color;
        uint8_t want_size, want_opacity;
    };
    const Case cases[] = {
        {"t", "#abc", 200, 255, "t", "#c9b6ff", 60, 100},
        {"chevron", "#0A0b0C", 60, 10, "chevron", "#0a0b0c", 60, 10},
        {" dot", "c9b6ff", 1, 100, "cross", "#c9b6ff", 1, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        Crosshair x;
        x.style = c.style;
        x.color = c.color;
        x.size = c.size;
        x.opacity = c.opacity;
        const Crosshair y = crosshair_in_range(x);
        EXPECT_EQ(y.style, c.want_style);
        EXPECT_EQ(y.color, c.want_color);
        EXPECT_EQ(y.size, c.want_size);
        EXPECT_EQ(y.opacity, c.want_opacity);
    }
}
