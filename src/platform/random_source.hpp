// Unpredictable bytes from the system's random source, for secrets such as the page
// bridge's invoke key and the phone's access token.
#pragma once
#include <cstdint>
#include <memory>
#include <span>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Fills every byte of `out`; false when the system refused, and then `out` must not be used.
    virtual bool fill(std::span<std::uint8_t> out) = 0;
};

// The system's own source: getrandom on Linux; on Windows ProcessPrng, or BCryptGenRandom
// where the system lacks it.
std::shared_ptr<RandomSource> make_random_source();
