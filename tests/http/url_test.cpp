/*
 * Feeds fixed strings to the URL helpers and compares what comes back. percent_decode must give
 * nothing at all for a broken escape, split_target cuts a request target into path and query, and
 * query_value finds one name in such a query and decodes its value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "http/url.hpp"

namespace {

TEST(PercentDecode, DecodesEscapesAndRefusesBrokenOnes) {
    struct Case {
        std::string in;
        std::optional<std::string> want;
    };
    const Case cases[] = {
        {"", ""},
        {"/assets%2Findex-X.js", "/assets/index-X.js"},
        {"%41%62%2f%2F", "Ab//"},
        {"a+b", "a+b"},
        {"%00", std::string(1, '\0')},
        {"%e2%82%ac", "\xe2\x82\xac"},
        {"%zz", std::nullopt},
        {"/%", std::nullopt},
        {"%4", std::nullopt},
        {"%4g", std::nullopt},
        {"ok%", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(percent_decode(c.in), c.want);
    }
}

TEST(Target, SplitsAtTheFirstQuestionMark) {
    auto t = split_target("/index.html?label=crosshair?x");
    EXPECT_EQ(t.path, "/index.html");
    EXPECT_EQ(t.query, "label=crosshair?x");
    auto plain = split_target("/a");
    EXPECT_EQ(plain.path, "/a");
    EXPECT_EQ(plain.query, "");
}

TEST(QueryValue, TakesTheFirstPieceOfThatNameDecoded) {
    const std::string_view query = "label=main&key=a%26b%3D%25&label=crosshair&flag&bad=%zz&e%6Ec=1";
    EXPECT_EQ(query_value(query, "label"), "main");
    EXPECT_EQ(query_value(query, "key"), "a&b=%");
    EXPECT_EQ(query_value(query, "flag"), "");
    // Names are decoded before they are compared: %6E is n, so e%6Ec matches enc.
    EXPECT_EQ(query_value(query, "enc"), "1");
    // A value that doesn't decode answers like a missing name, unlike flag, which has no value and
    // answers an empty text.
    EXPECT_EQ(query_value(query, "bad"), std::nullopt);
    EXPECT_EQ(query_value(query, "lab"), std::nullopt);
    EXPECT_EQ(query_value("", "label"), std::nullopt);
}

}  // namespace
