#include "platform/desktop_platform.hpp"
#include "platform/win32/foreground_probe.hpp"
#include "platform/win32/keyboard_state.hpp"
#include "platform/win32/overlay_window.hpp"
#include "platform/win32/process_list.hpp"
#include "platform/win32/raw_input.hpp"
#include "platform/win32/top_level_windows.hpp"

// Windows' desktop reports nothing by itself.
DesktopPlatform make_desktop_platform(std::function<void(const std::string&)>) {
    return DesktopPlatform{
        .foreground = std::make_shared<Win32ForegroundProbe>(),
        .processes = std::make_shared<Win32ProcessList>(),
        .keyboard = std::make_shared<Win32KeyboardState>(),
        .raw_input = std::make_shared<Win32RawInput>(),
        .overlay = std::make_shared<Win32OverlayWindow>(),
        .windows = std::make_shared<Win32TopLevelWindows>(),
    };
}
