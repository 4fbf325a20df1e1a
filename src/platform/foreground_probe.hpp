// The window in front and what it covers, as the foreground watcher asks about them.
//
// Each question is one of Windows' own, answered as it stands; a refusal is the negative
// answer the caller treats as "don't know" (no window, no process, no rectangle).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/screen_rect.hpp"

// A window as Windows names it; 0 is no window.
using WindowHandle = std::uintptr_t;

class ForegroundProbe {
public:
    virtual ~ForegroundProbe() = default;
    virtual WindowHandle foreground_window() = 0;
    virtual uint32_t window_process_id(WindowHandle window) = 0;  // 0: none
    virtual WindowHandle desktop_window() = 0;
    virtual WindowHandle shell_window() = 0;                      // the desktop's own program window
    virtual std::string class_name(WindowHandle window) = 0;     // empty: Windows gave none
    virtual std::optional<ScreenRect> window_rect(WindowHandle window) = 0;
    // The whole rectangle (not the work area) of the monitor nearest to the window.
    virtual std::optional<ScreenRect> monitor_rect(WindowHandle window) = 0;
    // The shell reports a Direct3D program holding the screen in exclusive fullscreen.
    virtual bool exclusive_fullscreen() = 0;
};
