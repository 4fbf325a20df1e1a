// The simulated desktop's crosshair overlay window: what the program asked of it, kept
// where a test asks for the record.
#pragma once
#include <memory>

#include "platform/overlay_window.hpp"
#include "platform/sim/live_desktop.hpp"

class SimOverlayWindow : public OverlayWindow {
public:
    explicit SimOverlayWindow(std::shared_ptr<LiveDesktop> desktop) : desktop_(std::move(desktop)) {}
    bool exists() override;
    std::expected<void, std::string> create() override;
    // The first monitor of the desktop.
    std::optional<OverlayMonitor> monitor() override;
    void draw(const RgbaImage& picture) override;
    void show_at(const OverlayPlacement& placement) override;
    void hide() override;

private:
    std::shared_ptr<LiveDesktop> desktop_;
};
