/*
 * Mixes the message into four words seeded from the key, a block at a time, then folds them into
 * one value.
 */
#include "phone/siphash.hpp"

#include <bit>

namespace {

struct State {
    uint64_t v0, v1, v2, v3;

    void round() {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    }

    void compress(uint64_t block) {
        v3 ^= block;
        round();
        v0 ^= block;
    }
};

uint64_t little_endian(std::span<const uint8_t> bytes) {
    uint64_t value = 0;
    // Runs from the last byte down, so bytes 1, 2 give 0x0201; an empty span gives 0.
    for (std::size_t i = bytes.size(); i-- > 0;) value = value << 8 | bytes[i];
    return value;
}

}  // namespace

uint64_t siphash13(const SipKey& key, std::span<const uint8_t> message) {
    State state{key.k0 ^ 0x736f6d6570736575, key.k1 ^ 0x646f72616e646f6d, key.k0 ^ 0x6c7967656e657261,
                key.k1 ^ 0x7465646279746573};
    // At most 7 bytes remain, which leaves the last block's top byte free for the length. A
    // 24-byte message makes three full blocks, then one holding only 24 << 56.
    const std::size_t whole = message.size() / 8 * 8;
    for (std::size_t i = 0; i < whole; i += 8) state.compress(little_endian(message.subspan(i, 8)));
    // The last block: the bytes left over, and the message's length in its top byte.
    state.compress(little_endian(message.subspan(whole)) | static_cast<uint64_t>(message.size()) << 56);
    // Marks the end of input before the final rounds.
    state.v2 ^= 0xff;
    for (int i = 0; i < 3; ++i) state.round();
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}
