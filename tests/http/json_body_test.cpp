/*
 * Checks that `parse_json_body` gives a value or a sentence for the client, and that its nesting
 * limit holds.
 */
#include <gtest/gtest.h>

#include <string>

#include "http/json_body.hpp"

namespace {

TEST(JsonBody, ParsesOneValueKeepingNumberKindsAndTheLastRepeatedKey) {
    auto value = parse_json_body(R"( {"a": 1, "b": [2.0, -3], "a": 4} )");
    ASSERT_TRUE(value) << value.error();
    EXPECT_EQ((*value)["a"], 4);
    EXPECT_TRUE((*value)["b"][0].is_number_float());
    EXPECT_TRUE((*value)["b"][1].is_number_integer());
}

TEST(JsonBody, RefusesWhatIsNotJsonWithASentence) {
    // `{} {}` fails for its second value, and the byte 0xFF because it is not UTF-8.
    const char* const cases[] = {"", "{", "{} {}", "{'a':1}", "[1,]", "{\"a\":\"\xff\"}", "nul"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        auto value = parse_json_body(text);
        ASSERT_FALSE(value);
        EXPECT_EQ(value.error(), "The request isn't valid JSON.");
    }
}

TEST(JsonBody, NestingIsBounded) {
    // Depth 2 gives `[[]]`.
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parse_json_body(nested(max_json_depth)));
    auto deep = parse_json_body(nested(max_json_depth + 1));
    ASSERT_FALSE(deep);
    EXPECT_EQ(deep.error(), "The request is nested deeper than 128 levels.");
    EXPECT_FALSE(parse_json_body(std::string(1'000'000, '{')));
    // The object is a level of its own, so this is one deeper than the limit although the arrays
    // alone would pass.
    EXPECT_FALSE(parse_json_body("{\"a\":" + nested(max_json_depth) + "}"));
}

}  // namespace
