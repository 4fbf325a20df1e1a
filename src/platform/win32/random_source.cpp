#include "platform/random_source.hpp"

#include <windows.h>

#include <bcrypt.h>

#include <algorithm>
#include <climits>

#include "platform/win32/system_library.hpp"

namespace {

using ProcessPrngFunction = BOOL(WINAPI*)(PBYTE, SIZE_T);

// The process's own generator, seeded by the system (Windows 10 and later); none where the
// system lacks it (older Windows, Wine), which then answers through BCryptGenRandom.
ProcessPrngFunction process_prng() {
    static const ProcessPrngFunction function = [] () -> ProcessPrngFunction {
        static const auto library = load_system_library(L"bcryptprimitives.dll");
        if (!library) return nullptr;
        return library_function<ProcessPrngFunction>(*library, "ProcessPrng");
    }();
    return function;
}

class SystemPreferredRandomSource : public RandomSource {
public:
    bool fill(std::span<std::uint8_t> out) override {
        if (const auto prng = process_prng()) return prng(out.data(), out.size()) != FALSE;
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
