// Windows' window in front, its monitor and the shell's notification state.
#pragma once
#include "platform/foreground_probe.hpp"

class Win32ForegroundProbe : public ForegroundProbe {
public:
    WindowHandle foreground_window() override;
    uint32_t window_process_id(WindowHandle window) override;
    WindowHandle desktop_window() override;
    WindowHandle shell_window() override;
    std::string class_name(WindowHandle window) override;
    std::optional<ScreenRect> window_rect(WindowHandle window) override;
    std::optional<ScreenRect> monitor_rect(WindowHandle window) override;
    bool exclusive_fullscreen() override;
};
