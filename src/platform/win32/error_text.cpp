#include "platform/win32/error_text.hpp"

#include "platform/os_error_text.hpp"

std::string windows_error_text(DWORD code) {
    const std::string suffix = "(error " + std::to_string(code) + ")";
    const std::string text = os_error_message(code);
    return text.empty() ? suffix : text + " " + suffix;
}
