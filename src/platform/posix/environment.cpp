#include "platform/posix/environment.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return value;
}

// Where Linux keeps a user's settings, as the XDG base directories have it: a relative
// XDG_CONFIG_HOME is to be ignored.
std::optional<std::string> xdg_config_home() {
    if (auto config = variable("XDG_CONFIG_HOME"); config && config->front() == '/') return config;
    if (auto home = variable("HOME")) return *home + "/.config";
    return std::nullopt;
}

std::string without_trailing_slashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}
}  // namespace

std::optional<std::string> PosixEnvironment::env(const std::string& name) {
    auto value = variable(name.c_str());
    if (!value && name == "APPDATA") return xdg_config_home();
    return value;
}

std::optional<std::string> PosixEnvironment::temp_dir() {
    return without_trailing_slashes(variable("TMPDIR").value_or("/tmp"));
}

// The kernel keeps the executable's path behind this link; readlink cuts a path that does
// not fit without saying so, so the buffer grows until the answer leaves room to spare.
std::expected<std::string, uint32_t> PosixEnvironment::own_exe_path() {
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
