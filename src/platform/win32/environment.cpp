#include "platform/win32/environment.hpp"

#include <windows.h>

#include "platform/win32/system_library.hpp"
#include "platform/win32/wide.hpp"

std::optional<std::string> Win32Environment::env(const std::string& name) {
    const Wide wide_name(name);
    std::wstring value(256, L'\0');
    for (;;) {
        const DWORD length = GetEnvironmentVariableW(wide_name.get(), value.data(), static_cast<DWORD>(value.size()));
        if (length == 0) return std::nullopt;
        // Too small a buffer answers the size needed, the final NUL counted.
        if (length < value.size()) return utf8_of(value.data(), length);
        value.resize(length);
    }
}

std::optional<std::string> Win32Environment::temp_dir() {
    auto get = library_function<DWORD(WINAPI*)(DWORD, LPWSTR)>(GetModuleHandleW(L"kernel32.dll"), "GetTempPath2W");
    if (!get) get = &GetTempPathW;
    wchar_t folder[MAX_PATH + 1];
    DWORD length = get(static_cast<DWORD>(std::size(folder)), folder);
    if (length == 0 || length >= std::size(folder)) return std::nullopt;
    // Windows ends the folder with a backslash; a drive's root ("C:\") keeps it.
    if (length > 3 && (folder[length - 1] == L'\\' || folder[length - 1] == L'/')) --length;
    return utf8_of(folder, length);
}

// GetModuleFileNameW cuts a path that does not fit and answers the buffer's size, so the
// buffer grows until the answer is shorter than it.
std::expected<std::string, uint32_t> Win32Environment::own_exe_path() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::unexpected(static_cast<uint32_t>(GetLastError()));
        if (length < path.size()) return utf8_of(path.data(), length);
        path.resize(path.size() * 2);
    }
}
