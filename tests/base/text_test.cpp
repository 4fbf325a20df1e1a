#include "base/text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {
// "é" (2 bytes), "€" (3 bytes), "😀" (4 bytes).
const std::string e2 = "\xC3\xA9";
const std::string e3 = "\xE2\x82\xAC";
const std::string e4 = "\xF0\x9F\x98\x80";

std::string utf8_of(char32_t c) {
    std::string s;
    append_utf8(s, c);
    return s;
}
}  // namespace

TEST(Utf8, StrictValidity) {
    struct Case { std::string in; bool want; };
    const Case cases[] = {
        {"", true},
        {"plain ascii", true},
        {e2 + e3 + e4, true},
        {std::string("a\0b", 3), true},           // NUL is a character like any other
        {"\x7F", true},
        {"\xC2\x80", true},                       // U+0080, smallest 2-byte
        {"\xDF\xBF", true},                       // U+07FF
        {"\xE0\xA0\x80", true},                   // U+0800, smallest 3-byte
        {"\xED\x9F\xBF", true},                   // U+D7FF, just below the surrogates
        {"\xEE\x80\x80", true},                   // U+E000, just above them
        {"\xEF\xBF\xBF", true},                   // U+FFFF
        {"\xF0\x90\x80\x80", true},               // U+10000
        {"\xF4\x8F\xBF\xBF", true},               // U+10FFFF, the last scalar value
        {"\x80", false},                          // a lone continuation byte
        {"\xBF", false},
        {"\xC0\x80", false},                      // overlong NUL
        {"\xC1\xBF", false},                      // overlong U+007F
        {"\xE0\x80\x80", false},                  // overlong 3-byte
        {"\xE0\x9F\xBF", false},                  // overlong U+07FF
        {"\xF0\x80\x80\x80", false},              // overlong 4-byte
        {"\xF0\x8F\xBF\xBF", false},              // overlong U+FFFF
        {"\xED\xA0\x80", false},                  // U+D800, a surrogate
        {"\xED\xBF\xBF", false},                  // U+DFFF
        {"\xED\xA0\xBD\xED\xB8\x80", false},      // a surrogate pair written as CESU-8
        {"\xF4\x90\x80\x80", false},              // U+110000
        {"\xF5\x80\x80\x80", false},
        {"\xFF", false},
        {"\xFE", false},
        {"\xC3", false},                          // cut short at the end
        {"\xE2\x82", false},
        {"\xF0\x9F\x98", false},
        {"\xC3" "A", false},                      // cut short by an ASCII byte
        {"ok" + e2 + "\xE2\x82" "x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        EXPECT_EQ(is_utf8(c.in), c.want);
    }
}

TEST(Utf8, EncodesEveryLengthAndReplacesNonScalars) {
    EXPECT_EQ(utf8_of(U'A'), "A");
    EXPECT_EQ(utf8_of(U'\u00E9'), e2);
    EXPECT_EQ(utf8_of(U'\u20AC'), e3);
    EXPECT_EQ(utf8_of(U'\U0001F600'), e4);
    EXPECT_EQ(utf8_of(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(utf8_of(0x110000), "\xEF\xBF\xBD");
}

TEST(Utf8, ReadsScalarsAndMaximalIllFormedSubparts) {
    const std::string s = "a" + e4 + "\xE2\x82" "b\xFF";
    Utf8Step st = read_utf8(s, 0);
    EXPECT_TRUE(st.valid);
    EXPECT_EQ(st.scalar, U'a');
    st = read_utf8(s, 1);
    EXPECT_TRUE(st.valid);
    EXPECT_EQ(st.scalar, U'\U0001F600');
    EXPECT_EQ(st.length, 4);
    st = read_utf8(s, 5);  // E2 82 then "b": the two bytes are one broken unit
    EXPECT_FALSE(st.valid);
    EXPECT_EQ(st.length, 2);
    EXPECT_EQ(st.scalar, U'\uFFFD');
    st = read_utf8(s, 8);
    EXPECT_FALSE(st.valid);
    EXPECT_EQ(st.length, 1);
    // A broken sequence at the very end never reads past it.
    const std::string cut = "\xF0\x9F\x98";
    EXPECT_EQ(read_utf8(cut, 0).length, 3);
    EXPECT_FALSE(read_utf8(cut, 0).valid);
}

TEST(WhiteSpace, TheTwentyFiveCharactersAndNoOthers) {
    const char32_t white[] = {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0, 0x1680,
                              0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006,
                              0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F,
                              0x205F, 0x3000};
    int count = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) count += is_white_space(c);
    EXPECT_EQ(count, 25);
    for (char32_t c : white) EXPECT_TRUE(is_white_space(c)) << std::hex << uint32_t(c);
    // Look-alikes that are not White_Space.
    for (char32_t c : {0x00, 0x08, 0x0E, 0x1C, 0x1F, 0x180E, 0x200B, 0x200D, 0x2060, 0xFEFF})
        EXPECT_FALSE(is_white_space(c)) << std::hex << uint32_t(c);
}

TEST(Trim, RemovesEachWhiteSpaceKindAtBothEnds) {
    for (char32_t c : {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0, 0x1680, 0x2000,
                       0x2005, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000}) {
        SCOPED_TRACE(uint32_t(c));
        const std::string w = utf8_of(c);
        EXPECT_EQ(trim_white_space(w + "Evening" + w), "Evening");
        EXPECT_EQ(trim_white_space(w + w + "a" + w + "b" + w), "a" + w + "b");
        EXPECT_EQ(trim_white_space(w), "");
    }
}

TEST(Trim, Cases) {
    struct Case { std::string in; std::string want; };
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"x", "x"},
        {" x ", "x"},
        {"\t\r\n x \u3000", "x"},
        {"a b", "a b"},
        {e4 + " ", e4},
        {"\xE2\x80\x8B" "x\xE2\x80\x8B", "\xE2\x80\x8B" "x\xE2\x80\x8B"},  // U+200B stays
        {"\xEF\xBB\xBF" "x", "\xEF\xBB\xBF" "x"},                           // U+FEFF stays
        // Broken bytes are kept as they are and are not white space.
        {" \xFF ", "\xFF"},
        {"\xC2 x", "\xC2 x"},
        {" x\xE3\x80", "x\xE3\x80"},  // U+3000 cut short is not U+3000
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        EXPECT_EQ(trim_white_space(c.in), c.want);
    }
}

TEST(RemoveWhiteSpace, EverywhereAndOnlyWhiteSpace) {
    EXPECT_EQ(remove_white_space(""), "");
    EXPECT_EQ(remove_white_space(" B R\tI\nV\r\nEL "), "BRIVEL");
    EXPECT_EQ(remove_white_space("a\u00A0b\u2028c\u3000d\u0085e\u1680f\u202Fg\u205Fh"),
              "abcdefgh");
    EXPECT_EQ(remove_white_space("a" + e2 + " " + e3 + " " + e4), "a" + e2 + e3 + e4);
    EXPECT_EQ(remove_white_space("\xC2 \xFF\x0B"), "\xC2\xFF");
}

TEST(Scalars, CountsCharactersNotBytes) {
    EXPECT_EQ(count_scalars(""), 0u);
    EXPECT_EQ(count_scalars("abc"), 3u);
    EXPECT_EQ(count_scalars(e2), 1u);
    EXPECT_EQ(count_scalars(e3), 1u);
    EXPECT_EQ(count_scalars(e4), 1u);
    EXPECT_EQ(count_scalars("a" + e2 + e3 + e4 + "z"), 5u);
    // Each maximal ill-formed subpart counts once: FF, E2 82, C3.
    EXPECT_EQ(count_scalars("\xFF\xE2\x82" "a\xC3"), 4u);
    EXPECT_EQ(count_scalars("\x80\x80"), 2u);
}

TEST(Scalars, CutToFirstN) {
    const std::string mixed = "a" + e2 + e3 + e4 + "z";
    EXPECT_EQ(cut_chars(mixed, 0), "");
    EXPECT_EQ(cut_chars(mixed, 1), "a");
    EXPECT_EQ(cut_chars(mixed, 2), "a" + e2);
    EXPECT_EQ(cut_chars(mixed, 3), "a" + e2 + e3);
    EXPECT_EQ(cut_chars(mixed, 4), "a" + e2 + e3 + e4);
    EXPECT_EQ(cut_chars(mixed, 5), mixed);
    EXPECT_EQ(cut_chars(mixed, 500), mixed);
    EXPECT_EQ(cut_chars("", 3), "");

    std::string forty_two_byte;
    for (int i = 0; i < 40; ++i) forty_two_byte += e2;
    EXPECT_EQ(cut_chars(forty_two_byte, 40), forty_two_byte);  // 80 bytes, 40 characters
    EXPECT_EQ(cut_chars(forty_two_byte + "x", 40), forty_two_byte);

    // A broken unit is one character and is never split.
    EXPECT_EQ(cut_chars("\xE2\x82" "ab", 1), "\xE2\x82");
    EXPECT_EQ(cut_chars("a\xF0\x9F\x98", 2), "a\xF0\x9F\x98");
}

TEST(Bytes, CutWithoutSplittingACharacter) {
    struct Case { std::string in; std::size_t max; std::string want; };
    const std::string forty_five(45, 'x');
    const std::string thirty_nine(39, 'x');
    const std::string thirty_eight(38, 'x');
    const Case cases[] = {
        {"", 40, ""},
        {forty_five, 40, std::string(40, 'x')},
        {std::string(40, 'x'), 40, std::string(40, 'x')},
        {thirty_nine + e2, 40, thirty_nine},           // 2-byte character over the line
        {thirty_eight + e2, 40, thirty_eight + e2},    // exactly 40
        {thirty_nine + e3, 40, thirty_nine},           // 3-byte character
        {thirty_eight + e3, 40, thirty_eight},
        {std::string(37, 'x') + e3, 40, std::string(37, 'x') + e3},
        {std::string(37, 'x') + e4, 40, std::string(37, 'x')},  // 4-byte character
        {std::string(36, 'x') + e4 + "y", 40, std::string(36, 'x') + e4},
        {e4, 3, ""},
        {"abc", 0, ""},
        {"ab\xE2\x82" "c", 3, "ab"},   // a broken unit is kept whole or not at all
        {"ab\xE2\x82" "c", 4, "ab\xE2\x82"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in) + " max " + std::to_string(c.max));
        EXPECT_EQ(cut_to_bytes(c.in, c.max), c.want);
    }
}

TEST(ReplaceInvalid, EachBrokenUnitBecomesOneReplacementCharacter) {
    const std::string fffd = "\xEF\xBF\xBD";
    EXPECT_EQ(replace_invalid_utf8("ok" + e4), "ok" + e4);
    EXPECT_EQ(replace_invalid_utf8("a\xFF" "b"), "a" + fffd + "b");
    EXPECT_EQ(replace_invalid_utf8("\xE2\x82" "b"), fffd + "b");
    EXPECT_EQ(replace_invalid_utf8("\xED\xA0\x80"), fffd + fffd + fffd);  // surrogate
    EXPECT_EQ(replace_invalid_utf8("\xC0\xAF"), fffd + fffd);             // overlong
    EXPECT_TRUE(is_utf8(replace_invalid_utf8("\xF0\x9F\x98\xC3\xFF")));
}
