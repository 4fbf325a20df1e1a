#include "platform/win32/system_library.hpp"

std::expected<OwnedLibrary, DWORD> load_system_library(const wchar_t* name) {
    DWORD previous = 0;
    const bool mode_set = SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previous) != 0;
    OwnedLibrary library(LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    const DWORD error = GetLastError();
    if (mode_set && previous != SEM_FAILCRITICALERRORS) SetThreadErrorMode(previous, nullptr);
    if (!library) return std::unexpected(error);
    return library;
}
