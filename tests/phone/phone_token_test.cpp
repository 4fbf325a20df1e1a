// The phone token: SipHash-1-3 itself, and the token's form and freshness.
#include "phone/phone_token.hpp"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "phone/siphash.hpp"

namespace {

// A source that hands out fixed bytes, or refuses.
class FixedRandom : public RandomSource {
public:
    explicit FixedRandom(bool works) : works_(works) {}
    bool fill(std::span<std::uint8_t> out) override {
        ++calls;
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(i + 1);
        return works_;
    }
    int calls = 0;

private:
    bool works_;
};

// On a fresh thread, so that the thread's key is drawn anew.
template <class F> auto on_new_thread(F f) {
    decltype(f()) result;
    std::thread([&] { result = f(); }).join();
    return result;
}

}  // namespace

// Reference values from an independent SipHash-1-3 (the one behind a common scripting
// language's string hashing) under the key 29 23 be 84 e1 6c d6 ae 52 90 49 f1 f1 bb e9 eb,
// over the message of bytes 7 × i + 3.
TEST(SipHash13, MatchesTheReferenceValues) {
    const SipKey key{0xaed66ce184be2329, 0xebe9bbf1f1499052};
    struct Case {
        std::size_t length;
        uint64_t want;
    };
    const Case cases[] = {{1, 0x9243a0bed771da38}, {7, 0xa43f46106d9ee69e},  {8, 0x6c51eb30d2c47d84},
                          {15, 0xedd0edafe288ba9b}, {24, 0x2b373dda64f54c7f}, {63, 0x825679fab67db983}};
    for (const auto& c : cases) {
        std::vector<uint8_t> message(c.length);
        for (std::size_t i = 0; i < c.length; ++i) message[i] = static_cast<uint8_t>(i * 7 + 3);
        EXPECT_EQ(siphash13(key, message), c.want) << c.length;
    }
}

TEST(PhoneToken, Is32LowerCaseHexDigitsAndNewEveryTime) {
    auto random = make_random_source();
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const auto token = make_phone_token(*random);
        ASSERT_TRUE(token);
        ASSERT_EQ(token->size(), 32u);
        EXPECT_EQ(token->find_first_not_of("0123456789abcdef"), std::string::npos) << *token;
        seen.insert(*token);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(PhoneToken, AThreadDrawsItsKeyOnceAndCountsOn) {
    FixedRandom random(true);
    const auto tokens = on_new_thread([&] {
        std::vector<std::string> made;
        for (int i = 0; i < 3; ++i) made.push_back(make_phone_token(random).value_or(""));
        return made;
    });
    EXPECT_EQ(random.calls, 1);
    EXPECT_EQ(std::set<std::string>(tokens.begin(), tokens.end()).size(), 3u);
    // Another thread draws a key of its own.
    on_new_thread([&] { return make_phone_token(random); });
    EXPECT_EQ(random.calls, 2);
}

TEST(PhoneToken, NoneWhenTheRandomSourceRefuses) {
    FixedRandom random(false);
    EXPECT_FALSE(on_new_thread([&] { return make_phone_token(random); }));
}
