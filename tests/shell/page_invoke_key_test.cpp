/*
 * Checks the base85 form of bytes against known pairs, the length and alphabet of a generated key,
 * and the comparison of a given text with the key.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/invoke_key.hpp"

namespace {

TEST(InvokeKey, Base85FollowsTheZ85Alphabet) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* want;
    };
    // Four bytes are one big-endian number written as five digits: 0xFFFFFFFF is 82, 23, 54, 12, 0
    // in base 85, which the alphabet spells %nSc0.
    const Case cases[] = {
        {{0x86, 0x4F, 0xD2, 0x6F, 0xB5, 0x59, 0xF7, 0x5B}, "HelloWorld"},
        {{0, 0, 0, 0}, "00000"},
        {{0xFF, 0xFF, 0xFF, 0xFF}, "%nSc0"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(base85_encode(c.bytes), c.want);
    }
}

TEST(InvokeKey, IsTwentyBase85CharactersFreshEachTime) {
    const std::string alphabet =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
    const std::string key = make_invoke_key();
    ASSERT_EQ(key.size(), 20u);
    EXPECT_EQ(key.find_first_not_of(alphabet), std::string::npos) << key;
    EXPECT_NE(make_invoke_key(), key);
}

TEST(InvokeKey, OnlyTheExactKeyIsTheKey) {
    const std::string key = "0123456789abcdefghij";
    EXPECT_TRUE(same_key(key, key));
    // Besides a change at either end, the empty, shorter and longer texts are here because a
    // comparison that stops at the shorter length would accept them.
    const char* const wrong[] = {"", "0123456789abcdefghiJ", "1123456789abcdefghij", "0123456789abcdefghi",
                                 "0123456789abcdefghijk"};
    for (const char* given : wrong) {
        SCOPED_TRACE(given);
        EXPECT_FALSE(same_key(given, key));
    }
}

}  // namespace
