#include "platform/command_line.hpp"

#include <windows.h>
#include <shellapi.h>

#include <cwchar>

#include "platform/win32/handle.hpp"
#include "platform/win32/wide.hpp"

// The wide command line, split by Windows' own rules: main's narrow arguments would have
// lost every character outside the system's code page.
std::vector<std::string> command_line_args() {
    int count = 0;
    // The array is one block that LocalFree releases.
    const Owned<&LocalFree> block(CommandLineToArgvW(GetCommandLineW(), &count));
    std::vector<std::string> args;
    if (!block) return args;
    const auto* argv = static_cast<wchar_t* const*>(block.get());
    for (int i = 0; i < count; ++i) args.push_back(utf8_of(argv[i], std::wcslen(argv[i])));
    return args;
}

std::string working_folder() {
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    if (size == 0) return {};
    std::wstring folder(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, folder.data());
    if (length == 0 || length >= size) return {};
    return utf8_of(folder.data(), length);
}
