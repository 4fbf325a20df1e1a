/*
 * Plays the overlay window on the shared desktop state: create sets the exists flag, and the other
 * calls change the picture, visibility and placement and add a matching entry to the record. While
 * the overlay does not exist, draw, show_at and hide leave both state and record as they are.
 */
#include "platform/sim/overlay_window.hpp"

bool SimOverlayWindow::exists() {
    return desktop_->with([](LiveDesktopState& d) { return d.overlay.exists; });
}

std::expected<void, std::string> SimOverlayWindow::create() {
    return desktop_->with([](LiveDesktopState& d) -> std::expected<void, std::string> {
        // A set create_error is returned before anything changes, so a refused creation leaves no
        // OverlayCreated in the record.
        if (d.overlay.create_error) return std::unexpected(*d.overlay.create_error);
        d.overlay.exists = true;
        d.overlay.record.add(OverlayCreated{});
        return {};
    });
}

std::optional<OverlayMonitor> SimOverlayWindow::monitor() {
    return desktop_->with([](LiveDesktopState& d) -> std::optional<OverlayMonitor> {
        // front() needs a non-empty list, so a desktop without monitors is answered here.
        if (d.monitors.empty()) return std::nullopt;
        return OverlayMonitor{d.monitors.front().area, d.monitors.front().scale};
    });
}

void SimOverlayWindow::draw(const RgbaImage& picture) {
    desktop_->with([&](LiveDesktopState& d) {
        if (!d.overlay.exists) return;
        d.overlay.picture = picture;
        d.overlay.record.add(OverlayDrawn{picture.width, picture.height});
    });
}

void SimOverlayWindow::show_at(const OverlayPlacement& placement) {
    desktop_->with([&](LiveDesktopState& d) {
        if (!d.overlay.exists) return;
        d.overlay.visible = true;
        d.overlay.placement = placement;
        d.overlay.record.add(OverlayShown{placement});
    });
}

void SimOverlayWindow::hide() {
    desktop_->with([](LiveDesktopState& d) {
        if (!d.overlay.exists) return;
        d.overlay.visible = false;
        d.overlay.record.add(OverlayHidden{});
    });
}
