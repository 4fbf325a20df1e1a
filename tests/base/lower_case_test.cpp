#include "base/lower_case.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "base/text.hpp"

TEST(LowerCase, Ascii) {
    EXPECT_EQ(to_lower_case(""), "");
    EXPECT_EQ(to_lower_case("FOO.EXE"), "foo.exe");
    EXPECT_EQ(to_lower_case("Mixed Case 123 @[`{"), "mixed case 123 @[`{");
    std::string all, want;
    for (int c = 0; c < 128; ++c) {
        all.push_back(static_cast<char>(c));
        want.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c));
    }
    EXPECT_EQ(to_lower_case(all), want);
}

TEST(LowerCase, Latin1AndBeyond) {
    struct Case { const char* in; const char* want; };
    const Case cases[] = {
        {"ÀÉÎÕÜ", "àéîõü"},
        {"ÆØÅÞÐ", "æøåþð"},
        {"×÷", "×÷"},                 // U+00D7 and U+00F7 sit among the letters, unmapped
        {"ß", "ß"},                   // already lower case (upper-casing would change it)
        {"ÿ", "ÿ"},
        {"Ÿ", "ÿ"},                   // U+0178 lower-cases into Latin-1
        {"ĀĂĄĆ", "āăąć"},             // the alternating pairs of Latin Extended-A
        {"ǄǅǆǇ", "ǆǆǆǉ"},             // title-case digraphs too
        {"ΑΒΓΔ", "αβγδ"},
        {"ДЖЯЁ", "джяё"},
        {"ԱԲ", "աբ"},                 // Armenian
        {"ⰀⰁ", "ⰰⰱ"},                 // Glagolitic
        {"ＡＢＣ", "ａｂｃ"},         // full-width
        {"𐐀𐐁", "𐐨𐐩"},               // Deseret, 4-byte UTF-8
        {"𞤀", "𞤢"},                   // Adlam
        {"Ω", "ω"},                   // OHM SIGN U+2126
        {"K", "k"},                   // KELVIN SIGN U+212A
        {"Å", "å"},                   // ANGSTROM SIGN U+212B
        {"ẞ", "ß"},                   // CAPITAL SHARP S U+1E9E
        {"ᾈ", "ᾀ"},                   // a Greek title-case letter with ypogegrammeni
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(to_lower_case(c.in), c.want);
    }
}

TEST(LowerCase, MultiCharacterMapping) {
    // U+0130 LATIN CAPITAL LETTER I WITH DOT ABOVE has the only multi-character
    // lower-case mapping: i and U+0307 COMBINING DOT ABOVE, two bytes become three.
    EXPECT_EQ(to_lower_case("\u0130"), "i\u0307");
    EXPECT_EQ(to_lower_case("\u0130STANBUL"), "i\u0307stanbul");
    // Dotless i is already lower case; the Turkish mappings are not the default ones.
    EXPECT_EQ(to_lower_case("\u0131I"), "\u0131i");
}

TEST(LowerCase, FinalSigma) {
    struct Case { const char* in; const char* want; };
    const Case cases[] = {
        {"ΟΔΥΣΣΕΥΣ", "οδυσσευς"},     // the last one ends the word, the middle ones do not
        {"Σ", "σ"},                   // nothing cased before it
        {"ΑΣ", "ας"},
        {"ΑΣ ΒΣ", "ας βς"},           // each word's end
        {"ΑΣΑ", "ασα"},
        {"ΑΣ.", "ας."},               // punctuation is not cased
        {"ΑΣ'Α", "ασ'α"},             // an apostrophe is case-ignorable: the word goes on
        {"Α'Σ", "α'ς"},
        {"ΑΣ\u0301", "ας\u0301"},     // a combining mark after it is case-ignorable
        {"1Σ", "1σ"},                 // a digit is not a cased letter
        {"ΑΣ1", "ας1"},
        {"ΣΣ", "σς"},
        {"AΣ", "aς"},                 // any cased letter counts, also a Latin one
        {"σ", "σ"},                   // small sigmas are left as they are
        {"ας", "ας"},
        {"\u02B0Σ", "\u02B0ς"},       // a modifier letter that is both cased and ignorable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(to_lower_case(c.in), c.want);
    }
}

TEST(LowerCase, CharactersWithoutMappingStay) {
    struct Case { const char* in; const char* want; };
    const Case cases[] = {
        {"0123456789", "0123456789"},
        {"日本語のゲーム", "日本語のゲーム"},
        {"한국어", "한국어"},
        {"😀🎮", "😀🎮"},
        {"ﬀŉ", "ﬀŉ"},                        // lower-case ligatures stay whole
        {"\u00AA\u00BA", "\u00AA\u00BA"},  // ordinal indicators
        {"\u2160\u24B6", "\u2170\u24D0"},  // Ⅰ and Ⓐ are no letters but still lower-case
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(to_lower_case(c.in), c.want);
    }
}

TEST(LowerCase, LoweringTwiceChangesNothingMore) {
    // Over every scalar value, in blocks of 4096 (one call each keeps the test fast).
    for (char32_t block = 0; block <= 0x10FFFF; block += 0x1000) {
        std::string text;
        for (char32_t c = block; c < block + 0x1000; ++c)
            if (c < 0xD800 || c > 0xDFFF) append_utf8(text, c);
        const std::string once = to_lower_case(text);
        ASSERT_TRUE(is_utf8(once)) << std::hex << uint32_t(block);
        ASSERT_EQ(to_lower_case(once), once) << std::hex << uint32_t(block);
    }
}

TEST(LowerCase, BrokenBytesAreCopiedUnchanged) {
    EXPECT_EQ(to_lower_case("A\xFF" "B"), "a\xFF" "b");
    EXPECT_EQ(to_lower_case("\xC3\xC3\x89"), "\xC3\xC3\xA9");  // broken C3, then É
    EXPECT_EQ(to_lower_case("\xE2\x82"), "\xE2\x82");
    EXPECT_EQ(to_lower_case("ΑΣ\xFF"), "ας\xFF");           // not cased: the word ends
    EXPECT_EQ(to_lower_case("\xFFΣ"), "\xFFσ");             // nor a cased letter before it
}

TEST(LowerCase, IgnoresTheCLocale) {
    const char* before = std::setlocale(LC_ALL, nullptr);
    const std::string saved = before ? before : "C";
    // A Turkish locale, where it exists, must not turn I into dotless i.
    std::setlocale(LC_ALL, "tr_TR.UTF-8");
    EXPECT_EQ(to_lower_case("I\u0130"), "ii\u0307");
    std::setlocale(LC_ALL, saved.c_str());
}
