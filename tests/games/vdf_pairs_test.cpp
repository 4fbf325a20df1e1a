/*
 * Checks how `read_vdf_pairs` turns lines of quoted strings into key and value pairs, and how
 * `first_vdf_value` then looks a key up in such a list. The reader works line by line and keeps no
 * nesting.
 */
#include <gtest/gtest.h>

#include "games/vdf_pairs.hpp"

TEST(VdfPairs, ALineOfExactlyTwoQuotedStringsGivesAPair) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<VdfPair> pairs;
    };
    // An empty list means the line gives nothing. In the case `"k" "v\` the backslash leaves the
    // second string open, so there is no pair.
    const Case cases[] = {
        {"tabs and a doubled backslash", "\t\"path\"\t\t\"D:\\\\Games\"", {{"path", "D:\\Games"}}},
        {"three strings", R"("a" "b" "c")", {}},
        {"one string and an open quote", R"("a" "b)", {}},
        {"a brace", "{", {}},
        {"one string", R"("AppState")", {}},
        {"an escaped quote", R"("name" "Say \"hi\"")", {{"name", R"(Say "hi")"}}},
        {"a backslash before a letter", R"("k" "a\nb")", {{"k", "anb"}}},
        {"a backslash that ends the line", "\"k\" \"v\\", {}},
        {"text outside quotes", R"(x"k"y"v"z)", {{"k", "v"}}},
        {"a backslash outside quotes", R"(\"k" "v")", {{"k", "v"}}},
        {"empty strings", R"("" "")", {{"", ""}}},
        {"lines by LF and CR LF, the last without an end",
         "\"a\" \"1\"\r\n\"b\" \"2\"\n\n\"c\" \"3\"",
         {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"a carriage return inside quotes ends no line", "\"a\" \"1\r2\"", {{"a", "1\r2"}}},
        {"blocks are not followed", "\"0\"\n{\n\t\"path\" \"C:\\\\\"\n}\n\"1\"\n{\n\t\"path\" \"D:\\\\\"\n}",
         {{"path", "C:\\"}, {"path", "D:\\"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read_vdf_pairs(c.text), c.pairs);
    }
}

TEST(VdfPairs, TheFirstPairOfAKeyCountsWhateverItsAsciiCase) {
    const std::vector<VdfPair> pairs{{"AppID", "730"}, {"appid", "440"}, {"appids", "1"}, {"ÁPPID", "2"}};
    // `AppID` comes first and matches but for case, so 730 wins over the exact spelling further
    // on. The longer key `appids` doesn't match.
    EXPECT_EQ(first_vdf_value(pairs, "appid"), "730");
    EXPECT_EQ(first_vdf_value(pairs, "name"), std::nullopt);
    EXPECT_EQ(first_vdf_value(pairs, "appi"), std::nullopt);  // exact length
}
