// SipHash-1-3: the keyed hash with one compression round per 8-byte block and three
// finalisation rounds.
#pragma once
#include <cstdint>
#include <span>

struct SipKey {
    uint64_t k0 = 0;  // the key's first 8 bytes, least significant first
    uint64_t k1 = 0;
};

uint64_t siphash13(const SipKey& key, std::span<const uint8_t> message);
