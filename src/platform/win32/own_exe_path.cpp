#include "platform/own_exe_path.hpp"

#include <windows.h>

#include "platform/win32/wide.hpp"

// GetModuleFileNameW cuts a path that does not fit and answers the buffer's size, so the
// buffer grows until the answer is shorter than it.
std::expected<std::string, uint32_t> own_exe_path() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::unexpected(static_cast<uint32_t>(GetLastError()));
        if (length < path.size()) return utf8_of(path.data(), length);
        path.resize(path.size() * 2);
    }
}
