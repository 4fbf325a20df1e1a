/*
 * Checks the conversions between UTF-8 and UTF-16 in both directions. to_wide_nul must add exactly
 * one NUL unit after the text, from_wide must convert the whole view, NULs included, and
 * from_wide_until_nul must stop at the first NUL. Broken input is expected to give U+FFFD rather
 * than an error, and the last test sends code points out and back to show that the two directions
 * agree.
 */
#include "base/utf16.hpp"

#include <gtest/gtest.h>

#include <string>

TEST(Utf16, WideTextEndsInOneNulUnit) {
    struct Case { std::string in; std::u16string want; };
    const Case cases[] = {
        {"", u""},
        {"foo.exe", u"foo.exe"},
        {"C:\\Games\\\xC3\xA9t\xC3\xA9.exe", u"C:\\Games\\\u00E9t\u00E9.exe"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},         // a surrogate pair
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},         // U+10FFFF
        {"\xF0\x90\x80\x80", u"\xD800\xDC00"},         // U+10000
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        const std::u16string wide = to_wide_nul(c.in);
        // An ASSERT, because back() and size() - 1 below need at least one unit. For empty input
        // the string is the lone NUL and the text compared is empty.
        ASSERT_FALSE(wide.empty());
        EXPECT_EQ(wide.back(), u'\0');
        EXPECT_EQ(std::u16string_view(wide).substr(0, wide.size() - 1), c.want);
        EXPECT_EQ(wide.c_str()[wide.size() - 1], u'\0');
    }
}

TEST(Utf16, BrokenUtf8BecomesReplacementCharacters) {
    // The literal is split because a hex escape swallows every hex digit after it, and b is one.
    EXPECT_EQ(to_wide_nul("a\xFF" "b"), std::u16string(u"a\uFFFDb") + u'\0');
    EXPECT_EQ(to_wide_nul("\xE2\x82" "b"), std::u16string(u"\uFFFDb") + u'\0');  // one unit
    // ED A0 80 would encode the surrogate U+D800, which UTF-8 forbids, so each of its bytes is
    // replaced by itself. The E2 82 above is a valid start cut short and gives one replacement for
    // both bytes.
    EXPECT_EQ(to_wide_nul("\xED\xA0\x80"), std::u16string(u"\uFFFD\uFFFD\uFFFD") + u'\0');
    EXPECT_EQ(to_wide_nul("\xC0\x80"), std::u16string(u"\uFFFD\uFFFD") + u'\0');
    EXPECT_EQ(to_wide_nul("\xF0\x9F\x98"), std::u16string(u"\uFFFD") + u'\0');
}

TEST(Utf16, NulInsideIsKept) {
    // The explicit length 3 is needed because construction from a bare literal would stop at the
    // NUL. The result has four units: a, NUL, b and the terminator.
    const std::u16string wide = to_wide_nul(std::string("a\0b", 3));
    EXPECT_EQ(wide, std::u16string(u"a\0b\0", 4));
}

TEST(Utf16, BackToUtf8) {
    EXPECT_EQ(from_wide(u""), "");
    EXPECT_EQ(from_wide(u"Foo.EXE"), "Foo.EXE");
    EXPECT_EQ(from_wide(u"\u00E9\u20AC"), "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(from_wide(u"\xD83D\xDE00"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(from_wide(u"\xDBFF\xDFFF"), "\xF4\x8F\xBF\xBF");
}

TEST(Utf16, LoneSurrogatesBecomeReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case { std::u16string in; std::string want; };
    const Case cases[] = {
        {u"\xD800", r},                             // high at the end
        {u"\xDC00", r},                             // low without a high
        {u"a\xD83Dz", "a" + r + "z"},
        {u"\xDE00\xD83D", r + r},                   // the wrong way round
        {u"\xD83D\xD83D\xDE00", r + "\xF0\x9F\x98\x80"},  // a high, then a whole pair
        {u"\xD83D\xDE00\xDE00", "\xF0\x9F\x98\x80" + r},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.want));
        EXPECT_EQ(from_wide(c.in), c.want);
    }
}

TEST(Utf16, FixedBufferStopsAtTheFirstNul) {
    // The initialiser fills 8 units and the other 252 are zero, as in a fixed-size name buffer
    // that a caller passes whole.
    char16_t buffer[260] = u"game.exe";
    EXPECT_EQ(from_wide_until_nul(std::u16string_view(buffer, 260)), "game.exe");
    EXPECT_EQ(from_wide_until_nul(u"full"), "full");  // no NUL in the view
    EXPECT_EQ(from_wide(std::u16string_view(u"a\0b", 3)), std::string("a\0b", 3));
}

TEST(Utf16, RoundTripOfEveryScalar) {
    // Goes one by one below 0x3000 and in steps of 97 from there, which keeps the run short. It
    // starts at 1, so NUL is left to the tests above.
    for (char32_t c = 1; c <= 0x10FFFF; c += (c < 0x3000 ? 1 : 97)) {
        // Surrogates are not characters and would come back as U+FFFD, so no round trip exists for
        // them.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::u32string one(1, c);
        std::u16string wide;
        if (c < 0x10000) {
            wide.push_back(static_cast<char16_t>(c));
        } else {
            // For U+1F600 the offset is 0xF600: its upper bits are 0x3D, giving D83D, and its
            // lower ten bits are 0x200, giving DE00.
            wide.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            wide.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
        const std::string utf8 = from_wide(wide);
        ASSERT_EQ(to_wide_nul(utf8), wide + u'\0') << std::hex << uint32_t(c);
    }
}
