// The crosshair's window: small, topmost, click-through, never active, drawn from a picture.
#pragma once
#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "platform/rgba_image.hpp"
#include "platform/screen_rect.hpp"

struct OverlayMonitor {
    ScreenRect area;     // the whole monitor, in pixels
    double scale = 1.0;  // its scale factor: pixels per logical pixel
    friend bool operator==(const OverlayMonitor&, const OverlayMonitor&) = default;
};

// A square on the virtual screen, in pixels.
struct OverlayPlacement {
    int32_t x = 0;
    int32_t y = 0;
    uint32_t size = 0;
    friend bool operator==(const OverlayPlacement&, const OverlayPlacement&) = default;
};

class OverlayWindow {
public:
    virtual ~OverlayWindow() = default;
    virtual bool exists() = 0;
    // Makes the window "crosshair", hidden, letting every click and pointer move through to
    // the window below it. The error is the system's sentence.
    virtual std::expected<void, std::string> create() = 0;
    // The monitor the overlay belongs on, with its scale; none when the system gives none.
    virtual std::optional<OverlayMonitor> monitor() = 0;
    // From now on the window shows this picture (straight, not premultiplied, alpha), which
    // also sets its size. A failure is dropped, as for every window operation below.
    virtual void draw(const RgbaImage& picture) = 0;
    // Places the window above every window that isn't topmost and shows it, without ever
    // taking the focus.
    virtual void show_at(const OverlayPlacement& placement) = 0;
    virtual void hide() = 0;
};
