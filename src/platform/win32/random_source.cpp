#include "platform/random_source.hpp"

#include <windows.h>

#include <bcrypt.h>

#include <algorithm>
#include <climits>

namespace {

class SystemPreferredRandomSource : public RandomSource {
public:
    bool fill(std::span<std::uint8_t> out) override {
        // BCryptGenRandom takes a 32-bit length.
        for (std::size_t done = 0; done < out.size();) {
            const ULONG n = static_cast<ULONG>(std::min<std::size_t>(out.size() - done, ULONG_MAX));
            if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, out.data() + done, n, BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
                return false;
            done += n;
        }
        return true;
    }
};

}  // namespace

std::shared_ptr<RandomSource> make_random_source() { return std::make_shared<SystemPreferredRandomSource>(); }
