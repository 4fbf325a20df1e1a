#include "platform/random_source.hpp"

#include <cerrno>
#include <sys/random.h>

namespace {

class KernelRandomSource : public RandomSource {
public:
    bool fill(std::span<std::uint8_t> out) override {
        // getrandom may hand out fewer bytes than asked, or be interrupted by a signal.
        std::size_t done = 0;
        while (done < out.size()) {
            ssize_t n = getrandom(out.data() + done, out.size() - done, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }
};

}  // namespace

std::shared_ptr<RandomSource> make_random_source() { return std::make_shared<KernelRandomSource>(); }
