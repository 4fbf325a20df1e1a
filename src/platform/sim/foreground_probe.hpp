// The simulated desktop's window in front.
#pragma once
#include <memory>

#include "platform/foreground_probe.hpp"
#include "platform/sim/live_desktop.hpp"

// Keeps no window data of its own: a change made to the shared desktop shows in the next query.
class SimForegroundProbe : public ForegroundProbe {
public:
    explicit SimForegroundProbe(std::shared_ptr<LiveDesktop> desktop) : desktop_(std::move(desktop)) {}
    WindowHandle foreground_window() override;
    uint32_t window_process_id(WindowHandle window) override;
    WindowHandle desktop_window() override;
    WindowHandle shell_window() override;
    std::string class_name(WindowHandle window) override;
    std::optional<ScreenRect> window_rect(WindowHandle window) override;
    std::optional<ScreenRect> monitor_rect(WindowHandle window) override;
    bool exclusive_fullscreen() override;

private:
    // Must not be null, since the methods use it unchecked. Sharing ownership keeps the desktop
    // alive as long as the probe.
    std::shared_ptr<LiveDesktop> desktop_;
};
