/*
 * Builds the token from two keyed 64-bit hashes, 16 digits each. Key and counter belong to the
 * calling thread, so no lock is needed.
 */
#include "phone/phone_token.hpp"

#include <array>
#include <chrono>

#include "phone/siphash.hpp"

namespace {

thread_local std::optional<SipKey> thread_key;

// The key for one hash: the thread's key as it is, which then counts on.
std::optional<SipKey> next_key(RandomSource& random) {
    if (!thread_key) {
        std::array<uint8_t, 16> bytes;
        // On failure `thread_key` stays empty, so the thread's next call asks again.
        if (!random.fill(bytes)) return std::nullopt;
        SipKey key;
        // Counting down leaves byte 0 lowest: a first byte of 1 with the rest 0 gives k0 = 1.
        for (int i = 7; i >= 0; --i) {
            key.k0 = key.k0 << 8 | bytes[static_cast<std::size_t>(i)];
            key.k1 = key.k1 << 8 | bytes[static_cast<std::size_t>(i + 8)];
        }
        thread_key = key;
    }
    const SipKey key = *thread_key;
    // Keeps keys from repeating between hashes: from k0 = 5, one token uses 5 and 6, the next
    // starts at 7.
    ++thread_key->k0;
    return key;
}

void put_little_endian(uint8_t* out, uint64_t value) {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Nanoseconds since 1970 as 16 bytes, least significant first; a clock set before 1970 gives 0.
void put_time(uint8_t* out) {
    const auto since_epoch = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    put_little_endian(out, since_epoch > 0 ? static_cast<uint64_t>(since_epoch) : 0);
    put_little_endian(out + 8, 0);
}

}  // namespace

std::optional<std::string> make_phone_token(RandomSource& random) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string token;
    for (uint64_t pass = 0; pass < 2; ++pass) {
        const auto key = next_key(random);
        if (!key) return std::nullopt;
        std::array<uint8_t, 24> message;
        // Bytes 0 to 7 hold the pass, 8 to 23 the time.
        put_little_endian(message.data(), pass);
        put_time(message.data() + 8);
        const uint64_t hash = siphash13(*key, message);
        // Highest digit first, leading zeros kept, so the length never varies.
        for (int shift = 60; shift >= 0; shift -= 4) token += digits[(hash >> shift) & 0xF];
    }
    return token;
}
