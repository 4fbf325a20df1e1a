/*
 * Pins down how `parse_json` reads a text: which inputs it refuses, how it treats repeated keys,
 * and how numbers and strings land in the tree. A failed parse carries a kind and a message with a
 * byte offset. Some problems do not fail the parse but leave a marked value in the tree, so a
 * caller has to check the values it reads as well as the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/json.hpp"

TEST(ParseJson, RepeatedKeysFailOrLastWins) {
    auto strict = parse_json(R"({"a":1,"b":{"c":2,"c":3},"a":4})", RepeatedKeys::Fail);
    ASSERT_TRUE(strict);
    // With `Fail` the parse itself still succeeds; only the value under the repeated key is
    // discarded, at whatever depth it sits. Here `b` remains a usable object although its `c` is
    // not.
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
    // An exponent makes a token a float even when its value is whole, as with 1e2.
    EXPECT_TRUE((*v)[2].is_number_float());
    EXPECT_TRUE((*v)[3].is_number_integer());
    // This is 2^64 - 1, the largest value an unsigned 64-bit integer holds.
    EXPECT_EQ((*v)[4].get<uint64_t>(), 18446744073709551615u);
}

TEST(ParseJson, RefusesWhatIsNotExactlyOneValue) {
    // Texts with a NUL inside are built with an explicit length, because a plain literal would end
    // at the NUL and the parser would never see it.
    const std::string cases[] = {"", " \t\r\n", "{} {}", "{}x", "\xEF\xBB\xBF{}", "[1,]", "{'a':1}",
                                 "// no\n{}", "\f{}", "{\"a\":\"\xFF\"}", "{\"a\":\"\xED\xA0\x80\"}",
                                 std::string("{}\0", 3), std::string("{}\0{}", 5), std::string("\0", 1),
                                 std::string("[1,\0 2]", 7), std::string("\"a\0\"", 4), "\"a\tb\"", "01", "1.",
                                 ".5", "+1", "-", "1e", "NaN", "Infinity", "\"\\u00e\"", "\"\\a\"", "nul", "True"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parse_json(text, RepeatedKeys::Fail));
    }
    EXPECT_TRUE(parse_json(" \t\r\n{}\r\n", RepeatedKeys::Fail));
}

TEST(ParseJson, ReadsStringEscapesToUtf8) {
    // The raw literal hands the backslashes to the parser untouched. The pair d83d, de00 joins to
    // 0x10000 + (0x3d << 10) + 0x200 = 0x1f600.
    auto v = parse_json(R"(["\"\\\/\b\f\n\r\t", "\u00e9\u20AC", "\ud83d\ude00", "é€😀", "\u0000"])", RepeatedKeys::Fail);
    ASSERT_TRUE(v) << v.error().what;
    EXPECT_EQ((*v)[0], "\"\\/\b\f\n\r\t");
    EXPECT_EQ((*v)[1], "\u00e9\u20ac");
    EXPECT_EQ((*v)[2], "\U0001F600");
    EXPECT_EQ((*v)[3], "é€😀");
    // Compared with a string of explicit length, since a "\0" literal would compare as empty.
    EXPECT_EQ((*v)[4], std::string(1, '\0'));
}

// Well-formed, but no number or text can hold them: they stand in the tree as values that
// every reader refuses, and trouble nobody who skips them.
TEST(ParseJson, ValuesThatNothingCanHoldStayAsUnreadableOnes) {
    struct Case {
        const char* token;
        const char* described;
    };
    const Case cases[] = {
        {"1e999", "1e999 (out of range)"},
        {"-1E+400", "-1E+400 (out of range)"},
        {R"("\ud800")", R"("\ud800" (a lone surrogate))"},
        {R"("a\udc00b")", R"("a\udc00b" (a lone surrogate))"},
        {R"("\udc00\ud800")", R"("\udc00\ud800" (a lone surrogate))"},
        {R"("\ud800\u0041")", R"("\ud800\u0041" (a lone surrogate))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        auto v = parse_json(std::string(R"({"skipped": )") + c.token + R"(, "kept": [1, 2.5]})", RepeatedKeys::Fail);
        ASSERT_TRUE(v) << v.error().what;
        EXPECT_TRUE(is_unreadable((*v)["skipped"]));
        // Being neither number nor string is what makes an ordinary type check turn the value
        // down.
        EXPECT_FALSE((*v)["skipped"].is_number() || (*v)["skipped"].is_string());
        EXPECT_EQ(describe_unreadable((*v)["skipped"]), c.described);
        EXPECT_EQ((*v)["kept"][1], 2.5);
    }
    // Big integers are floats, as before, and numbers too close to zero are zero; only what
    // lies beyond the largest double is unreadable.
    auto big = parse_json("[18446744073709551616, -9223372036854775809, 1e-999, -1e-400]", RepeatedKeys::Fail);
    ASSERT_TRUE(big);
    // 18446744073709551616 is one above the unsigned 64-bit range, and the next element is one
    // below the signed range.
    EXPECT_TRUE((*big)[0].is_number_float());
    EXPECT_TRUE((*big)[1].is_number_float());
    EXPECT_EQ((*big)[2], 0.0);
    EXPECT_EQ((*big)[3], 0.0);
    // No reader's key holds a lone surrogate, so one in a key is just another key.
    auto key = parse_json(R"({"\ud800": 1, "a": 2})", RepeatedKeys::Fail);
    ASSERT_TRUE(key);
    // The lone surrogate in the key comes back as U+FFFD. Parsing and dumping the expected text
    // too keeps key order and escaping out of the comparison.
    EXPECT_EQ(key->dump(), R"({"a":2,"\uFFFD":1})"_json.dump());
}

TEST(ParseJson, NestingIsBounded) {
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parse_json(nested(max_json_depth), RepeatedKeys::Fail));
    auto deep = parse_json(nested(max_json_depth + 1), RepeatedKeys::Fail);
    ASSERT_FALSE(deep);
    EXPECT_EQ(deep.error().kind, JsonError::Kind::TooDeep);
    // Offsets count from 0, so byte 128 is the 129th bracket, the first one past the limit.
    EXPECT_EQ(deep.error().what, "byte 128: the JSON is nested deeper than 128 levels");
    // Only failure is checked, not its kind: the second brace already stands where a key belongs,
    // so this text is malformed as well as deep.
    EXPECT_FALSE(parse_json(std::string(1'000'000, '{'), RepeatedKeys::LastWins));
}

TEST(ParseJson, ErrorsSayWhereAndWhat) {
    struct Case {
        const char* text;
        const char* what;
    };
    // An offset may equal the text's length when something is missing at the end, as in the first
    // case. A bad escape letter is reported just after it, at byte 3, but a bad hex digit at its
    // own position, byte 5.
    const Case cases[] = {
        {"{\"a\":", "byte 5: a value is missing"},
        {"[1 2]", "byte 3: expected , or ] after an element"},
        {"{\"a\" 1}", "byte 5: expected : after a key"},
        {"\"abc", "byte 4: a string is not closed"},
        {"\"\\x\"", "byte 3: no such escape"},
        {"\"\\u12g4\"", "byte 5: a \\u escape needs four hex digits"},
        {"01", "byte 1: something follows the value"},
        {"-", "byte 1: a number needs a digit here"},
        {"1.e5", "byte 2: a number needs a digit after its point"},
        {"tru", "byte 0: no value starts this way"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto bad = parse_json(c.text, RepeatedKeys::Fail);
        ASSERT_FALSE(bad);
        EXPECT_EQ(bad.error().kind, JsonError::Kind::Malformed);
        EXPECT_EQ(bad.error().what, c.what);
    }
}
