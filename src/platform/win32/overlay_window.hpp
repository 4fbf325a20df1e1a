// The crosshair overlay on Windows: a layered, click-through, topmost tool window with a
// thread of its own, showing a picture through UpdateLayeredWindow.
#pragma once
#include <windows.h>

#include <memory>

#include "platform/overlay_window.hpp"
#include "platform/win32/handle.hpp"
#include "platform/win32/message_window.hpp"

class Win32OverlayWindow : public OverlayWindow {
public:
    Win32OverlayWindow();
    bool exists() override;
    std::expected<void, std::string> create() override;
    // The primary monitor, with its effective scale where Windows tells it (8.1 and later).
    std::optional<OverlayMonitor> monitor() override;
    void draw(const RgbaImage& picture) override;
    void show_at(const OverlayPlacement& placement) override;
    void hide() override;

private:
    using DpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

    std::unique_ptr<MessageWindow> window_;
    OwnedLibrary shcore_;
    DpiForMonitor dpi_for_monitor_ = nullptr;
};
