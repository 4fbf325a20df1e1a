#include "platform/win32/foreground_probe.hpp"

#include <windows.h>
#include <shellapi.h>

#include "platform/win32/wide.hpp"

namespace {
HWND hwnd_of(WindowHandle window) { return reinterpret_cast<HWND>(window); }
WindowHandle handle_of(HWND hwnd) { return reinterpret_cast<WindowHandle>(hwnd); }
ScreenRect rect_of(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
}  // namespace

WindowHandle Win32ForegroundProbe::foreground_window() { return handle_of(GetForegroundWindow()); }

uint32_t Win32ForegroundProbe::window_process_id(WindowHandle window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd_of(window), &pid);
    return pid;
}

WindowHandle Win32ForegroundProbe::desktop_window() { return handle_of(GetDesktopWindow()); }

WindowHandle Win32ForegroundProbe::shell_window() { return handle_of(GetShellWindow()); }

std::string Win32ForegroundProbe::class_name(WindowHandle window) {
    wchar_t name[64];
    const int length = GetClassNameW(hwnd_of(window), name, static_cast<int>(std::size(name)));
    return length > 0 ? utf8_of(name, static_cast<std::size_t>(length)) : std::string();
}

std::optional<ScreenRect> Win32ForegroundProbe::window_rect(WindowHandle window) {
    RECT rect;
    if (!GetWindowRect(hwnd_of(window), &rect)) return std::nullopt;
    return rect_of(rect);
}

std::optional<ScreenRect> Win32ForegroundProbe::monitor_rect(WindowHandle window) {
    const HMONITOR monitor = MonitorFromWindow(hwnd_of(window), MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    static_assert(sizeof(MONITORINFO) == 40);
    if (!monitor || !GetMonitorInfoW(monitor, &info)) return std::nullopt;
    return rect_of(info.rcMonitor);
}

bool Win32ForegroundProbe::exclusive_fullscreen() {
    QUERY_USER_NOTIFICATION_STATE state{};
    return SHQueryUserNotificationState(&state) == S_OK && state == QUNS_RUNNING_D3D_FULL_SCREEN;
}
