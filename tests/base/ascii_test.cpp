#include "base/ascii.hpp"

#include <gtest/gtest.h>

TEST(AsciiCase, OnlyAsciiCapitalsBecomeSmall) {
    EXPECT_EQ(ascii_lower("Content-Type: TEXT/Html"), "content-type: text/html");
    // Letters outside ASCII, and bytes of UTF-8 sequences, are kept as they are.
    EXPECT_EQ(ascii_lower("\xC3\x89T\xC3\x89"), "\xC3\x89t\xC3\x89");
    EXPECT_EQ(ascii_lower(std::string_view("@[`{\0Z", 6)), std::string("@[`{\0z", 6));
}

TEST(AsciiCase, EqualIgnoringCase) {
    struct Case { const char* a; const char* b; bool equal; };
    const Case cases[] = {
        {"Gzip", "gzip", true},
        {"gzip", "gzip ", false},
        {"", "", true},
        {"\xC3\x89", "\xC3\xA9", false},  // É and é differ: only ASCII folds
        {"[", "{", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(equal_ignoring_ascii_case(c.a, c.b), c.equal);
    }
}
