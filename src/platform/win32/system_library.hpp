// Loading a library of Windows or of a driver at run time.
#pragma once
#include <expected>

#include "platform/win32/handle.hpp"

// Loads the library from the system folder only, so that a file of the same name placed
// beside the program or in the current folder is never taken for it, and without the
// dialog Windows would otherwise show for a missing one. The error is Windows' own.
std::expected<OwnedLibrary, DWORD> load_system_library(const wchar_t* name);

// The function `name` of the library as the type `F`; null when it has none, as an older
// Windows or Wine may lack a newer call. Libraries that every program has loaded
// (kernel32.dll, user32.dll) are named by GetModuleHandleW.
template <class F> F library_function(HMODULE library, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}
template <class F> F library_function(const OwnedLibrary& library, const char* name) {
    return library_function<F>(library.get(), name);
}
