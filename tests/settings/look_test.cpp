/*
 * Covers the picture settings in three steps: reading JSON into a Look, limiting its fields with
 * clamp_look, and writing it out again. Reading checks only type and width, so a Look can hold
 * values outside the allowed ranges until it is clamped. Vibrance is the one optional field here,
 * and its absence has to survive each step.
 */
#include <gtest/gtest.h>

#include "settings/look_json.hpp"

namespace {
Json json(const char* text) { return Json::parse(text); }
}  // namespace

TEST(Look, ClampBringsEachFieldIntoItsRange) {
    struct Case {
        Look in;
        Look want;
    };
    const Case cases[] = {
        {Look{.saturation = 301}, Look{.saturation = 300}},
        {Look{.saturation = 0}, Look{.saturation = 0}},
        {Look{.vibrance = 10}, Look{.vibrance = 50}},
        {Look{.vibrance = 0}, Look{.vibrance = 50}},
        {Look{.vibrance = 255}, Look{.vibrance = 200}},
        {Look{.brightness = -128}, Look{.brightness = -50}},
        {Look{.contrast = 0}, Look{.contrast = 50}},
        {Look{.gamma = 251}, Look{.gamma = 250}},
        {Look{.temperature = 127, .highlight_tint = -128}, Look{.temperature = 100, .highlight_tint = -100}},
        {Look{.whites = -101}, Look{.whites = -100}},
        {Look{.red = 49, .blue = 151}, Look{.red = 50, .blue = 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_compact_json(c.in));
        EXPECT_EQ(clamp_look(c.in), c.want);
        // If looks_equal sees no difference after clamping, the input must have been in range
        // already. This catches a comparison that overlooks a field: for whites -101, clamped to
        // -100, it has to report a difference.
        EXPECT_FALSE(looks_equal(c.in, clamp_look(c.in)) && !(c.in == c.want));
    }
    EXPECT_EQ(clamp_look(Look{}), Look{});
    // Clamping must leave an absent vibrance absent and not turn it into the lower bound of 50.
    EXPECT_EQ(clamp_look(Look{}).vibrance, std::nullopt);
}

TEST(Look, VibranceAbsentDiffersFromAnyValue) {
    EXPECT_FALSE(looks_equal(Look{}, Look{.vibrance = 100}));
    EXPECT_TRUE(looks_equal(Look{.vibrance = 100}, Look{.vibrance = 100}));
    // A value that was set and then reset must compare like one never set, so the leftover 120
    // plays no part.
    Look once_set{.vibrance = 120};
    once_set.vibrance.reset();
    EXPECT_TRUE(looks_equal(once_set, Look{}));
}

TEST(LookJson, CompactTextOfTheDefault) {
    // Keys come in declared order here, while the tree form in the next test sorts them. An absent
    // vibrance is written as null, not left out.
    EXPECT_EQ(to_compact_json(Look{}),
              R"({"saturation":100,"vibrance":null,"brightness":0,"contrast":100,"gamma":100,)"
              R"("temperature":0,"highlights":0,"shadows":0,"blacks":0,"whites":0,"shadowTint":0,)"
              R"("highlightTint":0,"red":100,"green":100,"blue":100})");
}

TEST(LookJson, ValueFormKeepsKeysSorted) {
    EXPECT_EQ(write_look_json(Look{.vibrance = 150, .brightness = -7}).dump(),
              R"({"blacks":0,"blue":100,"brightness":-7,"contrast":100,"gamma":100,"green":100,)"
              R"("highlightTint":0,"highlights":0,"red":100,"saturation":100,"shadowTint":0,)"
              R"("shadows":0,"temperature":0,"vibrance":150,"whites":0})");
}

TEST(LookJson, ReadsObjectsAndArraysWithoutClamping) {
    struct Case {
        const char* text;
        Look want;
    };
    // Fields not given keep their defaults, and a short array fills them from the front. Unknown
    // keys are skipped and case matters, so "Saturation" has no effect. The last case puts several
    // fields at the limit of their width: 65535, 255, 127 and -128.
    const Case cases[] = {
        {"{}", Look{}},
        {"[]", Look{}},
        {"[120]", Look{.saturation = 120}},
        {R"({"saturation":1000,"gamma":10})", Look{.saturation = 1000, .gamma = 10}},
        {R"({"vibrance":0})", Look{.vibrance = 0}},
        {R"({"vibrance":null,"brightness":-128})", Look{.brightness = -128}},
        {R"({"extra":{"deep":[1,2]},"Saturation":5,"red":150})", Look{.red = 150}},
        {"[65535,255,127,255,255,-128,0,0,0,0,0,0,0,0,255]",
         Look{65535, 255, 127, 255, 255, -128, 0, 0, 0, 0, 0, 0, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto look = read_look(json(c.text));
        // Has to stop the case on failure, since the next line dereferences the result.
        ASSERT_TRUE(look) << look.error();
        EXPECT_EQ(*look, c.want);
    }
}

TEST(LookJson, ReadingFailures) {
    // All of these are valid JSON, so the refusal comes from read_look. 100.0 and 1e2 are refused
    // for being float tokens, though their values are whole. Null is allowed for vibrance but not
    // for gamma, and the last array has 16 elements for 15 fields.
    const char* const cases[] = {
        "null", "\"look\"", "100", "true",
        R"({"saturation":70000})", R"({"contrast":256})", R"({"brightness":-129})", R"({"red":-1})",
        R"({"saturation":100.0})", R"({"gamma":1e2})", R"({"gamma":"100"})", R"({"gamma":null})",
        R"({"gamma":true})", R"({"gamma":[100]})", R"({"gamma":{}})",
        "[100,null,0,100,100,0,0,0,0,0,0,0,100,100,100,0]",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(read_look(json(text)));
    }
}

TEST(LookJson, PhoneMergeTakesFourFieldsOrNothing) {
    // Three fields differ from the defaults, so a merge that started from a default Look would not
    // give the expected results.
    const Look base{.saturation = 120, .vibrance = 90, .gamma = 130};
    struct Case {
        const char* request;
        Look want;
    };
    // Only saturation, vibrance, brightness and contrast are taken: gamma 80 in the first request
    // leaves 130 in place. One bad value among them drops the whole request, so brightness 10 is
    // not applied beside the string "150". A null vibrance is a real change and clears the 90.
    const Case cases[] = {
        {R"({"saturation":150,"gamma":80})", Look{.saturation = 150, .vibrance = 90, .gamma = 130}},
        {R"({"saturation":"150","brightness":10})", base},
        {R"({"vibrance":null})", Look{.saturation = 120, .gamma = 130}},
        // Kept unclamped: the caller clamps. 300 would not fit the field's width at all.
        {R"({"contrast":200})", Look{.saturation = 120, .vibrance = 90, .contrast = 200, .gamma = 130}},
        {R"({"contrast":300})", base},
        {R"({"red":60,"other":1})", base},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(look_from_value(json(c.request), base), c.want);
    }
}
