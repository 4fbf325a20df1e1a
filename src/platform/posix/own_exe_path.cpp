#include "platform/own_exe_path.hpp"

#include <unistd.h>

#include <cerrno>

// The kernel keeps the executable's path behind this link; readlink cuts a path that does
// not fit without saying so, so the buffer grows until the answer leaves room to spare.
std::expected<std::string, uint32_t> own_exe_path() {
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length <= 0) return std::unexpected(static_cast<uint32_t>(errno));
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return path;
        }
        path.resize(path.size() * 2);
    }
}
