/*
 * Checks the unpadded, URL-safe Base64 encoder and decoder against known vectors, against each
 * other and against bad input. The decoder is strict about characters but lenient about length and
 * filler bits, and the tests pin both sides of that.
 */
#include "base/base64url.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<uint8_t> bytes_of(std::string_view s) { return {s.begin(), s.end()}; }
}  // namespace

TEST(Base64url, EncodesRfc4648VectorsWithoutPadding) {
    // RFC 4648 section 10, with the padding left off.
    struct Case { const char* in; const char* want; };
    const Case cases[] = {
        {"", ""},         {"f", "Zg"},         {"fo", "Zm8"},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(encode_base64url(bytes_of(c.in)), c.want);
    }
}

TEST(Base64url, UsesTheUrlAlphabet) {
    // The 24 bits split into 62, 63, 62, 63, so both characters that differ from plain Base64
    // appear.
    const std::vector<uint8_t> high = {0xFB, 0xFF, 0xBF};
    EXPECT_EQ(encode_base64url(high), "-_-_");
    const std::vector<uint8_t> all_ones = {0xFF};
    EXPECT_EQ(encode_base64url(all_ones), "_w");  // 2 bits left, filled with zeros
}

TEST(Base64url, DecodesWhatItEncodes) {
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    // Running through every length from 0 to 256 covers whole groups of three bytes as well as one
    // or two left over.
    for (std::size_t n = 0; n <= all.size(); n += 1) {
        std::vector<uint8_t> part(all.begin(), all.begin() + n);
        auto back = decode_base64url(encode_base64url(part));
        ASSERT_TRUE(back) << n;
        EXPECT_EQ(*back, part) << n;
    }
}

TEST(Base64url, RefusesEveryCharacterOutsideTheAlphabet) {
    for (const char* bad : {"Zm9v=", "Zg==", "Zm+v", "Zm/v", "Zm v", "Zm9v\n", "Zm.v", "\xC3\xA9"})
        EXPECT_FALSE(decode_base64url(bad)) << bad;
    int accepted = 0;
    for (int c = 0; c < 256; ++c) {
        const std::string one(1, static_cast<char>(c));
        // A single character carries 6 bits, too few for a byte, yet it decodes to an empty
        // result, so exactly the 64 alphabet characters count.
        accepted += decode_base64url(one).has_value();
    }
    EXPECT_EQ(accepted, 64);
}

TEST(Base64url, LeftOverBitsAreDroppedUnchecked) {
    // "Zh" has non-zero filler bits and "Z" alone is an impossible length; neither is checked.
    EXPECT_EQ(*decode_base64url("Zh"), bytes_of("f"));
    EXPECT_EQ(*decode_base64url("Z"), std::vector<uint8_t>{});
    // Five characters carry 30 bits: three whole bytes, with the last 6 bits dropped.
    EXPECT_EQ(*decode_base64url("Zm9vY"), bytes_of("foo"));
    EXPECT_EQ(*decode_base64url(""), std::vector<uint8_t>{});
}
