/*
 * Pins down what parse_json accepts before any settings type sees the value: repeated keys, number
 * kinds, stray text around the value and nesting depth. Success gives a JSON tree, failure an
 * error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/json.hpp"

TEST(ParseJson, RepeatedKeysFailOrLastWins) {
    auto strict = parse_json(R"({"a":1,"b":{"c":2,"c":3},"a":4})", RepeatedKeys::Fail);
    ASSERT_TRUE(strict);
    // With Fail, a repeated key does not fail the parse itself. The value under that key comes
    // back discarded, at the top level and inside "b" alike, so the code that reads the tree has
    // to look for it.
    EXPECT_TRUE((*strict)["a"].is_discarded());
    EXPECT_TRUE((*strict)["b"]["c"].is_discarded());

    auto lenient = parse_json(R"({"a":1,"b":{"c":2,"c":3},"a":4})", RepeatedKeys::LastWins);
    ASSERT_TRUE(lenient);
    EXPECT_EQ(lenient->dump(), R"({"a":4,"b":{"c":3}})");
}

TEST(ParseJson, KeepsIntegerAndFloatTokensApart) {
    auto v = parse_json("[100, 100.0, 1e2, -5, 18446744073709551615]", RepeatedKeys::Fail);
    ASSERT_TRUE(v);
    EXPECT_TRUE((*v)[0].is_number_unsigned());
    EXPECT_TRUE((*v)[1].is_number_float());
    EXPECT_TRUE((*v)[2].is_number_float());
    EXPECT_TRUE((*v)[3].is_number_integer());
    // The largest 64-bit unsigned value must come through exactly, which a detour through double
    // would not allow.
    EXPECT_EQ((*v)[4].get<uint64_t>(), 18446744073709551615u);
}

TEST(ParseJson, RefusesWhatIsNotExactlyOneValue) {
    const char* const cases[] = {"", " \t\r\n", "{} {}", "{}x", "\xEF\xBB\xBF{}", "[1,]", "{'a':1}",
                                 "// no\n{}", "\f{}", "{\"a\":\"\xFF\"}"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parse_json(text, RepeatedKeys::Fail));
    }
    EXPECT_TRUE(parse_json(" \t\r\n{}\r\n", RepeatedKeys::Fail));
}

TEST(ParseJson, NestingIsBounded) {
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parse_json(nested(max_json_depth), RepeatedKeys::Fail));
    auto deep = parse_json(nested(max_json_depth + 1), RepeatedKeys::Fail);
    ASSERT_FALSE(deep);
    EXPECT_EQ(deep.error(), "the JSON is nested deeper than 128 levels");
    // A million unclosed braces must end in an ordinary error, not in exhausted stack.
    EXPECT_FALSE(parse_json(std::string(1'000'000, '{'), RepeatedKeys::LastWins));
}

TEST(ParseJson, ErrorsReadAsSentences) {
    auto bad = parse_json("{\"a\":", RepeatedKeys::Fail);
    ASSERT_FALSE(bad);
    EXPECT_TRUE(bad.error().starts_with("parse error")) << bad.error();
}
