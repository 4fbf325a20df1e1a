#include "platform/top_level_windows.hpp"

#include <windows.h>

#include "platform/win32/top_level_windows.hpp"

namespace {
HWND hwnd_of(WindowHandle window) { return reinterpret_cast<HWND>(window); }

BOOL CALLBACK collect_window(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(reinterpret_cast<WindowHandle>(window));
    return TRUE;
}
}  // namespace

std::vector<WindowHandle> Win32TopLevelWindows::enumerate() {
    std::vector<WindowHandle> windows;
    // Whatever was collected counts, even when the enumeration reports a failure.
    (void)EnumWindows(collect_window, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

bool Win32TopLevelWindows::visible(WindowHandle window) { return IsWindowVisible(hwnd_of(window)) != FALSE; }

WindowHandle Win32TopLevelWindows::owner(WindowHandle window) {
    return reinterpret_cast<WindowHandle>(GetWindow(hwnd_of(window), GW_OWNER));
}

int Win32TopLevelWindows::title_length(WindowHandle window) { return GetWindowTextLengthW(hwnd_of(window)); }

std::u16string Win32TopLevelWindows::title(WindowHandle window, int buffer_units) {
    if (buffer_units <= 0) return {};
    std::u16string buffer(static_cast<std::size_t>(buffer_units), u'\0');
    const int copied = GetWindowTextW(hwnd_of(window), reinterpret_cast<wchar_t*>(buffer.data()), buffer_units);
    buffer.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return buffer;
}

uint32_t Win32TopLevelWindows::process_id(WindowHandle window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd_of(window), &pid);
    return pid;
}
