#include "platform/os_error_text.hpp"

#include <windows.h>

#include "platform/win32/wide.hpp"

std::string os_error_message(uint32_t code) {
    wchar_t text[512];
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                  text, static_cast<DWORD>(std::size(text)), nullptr);
    // Windows ends its sentences with a line break.
    while (length > 0 && (text[length - 1] == L'\n' || text[length - 1] == L'\r' || text[length - 1] == L' '))
        --length;
    return utf8_of(text, length);
}
