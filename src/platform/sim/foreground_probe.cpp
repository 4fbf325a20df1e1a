/*
 * Answers queries about windows and monitors from the shared simulated desktop. Each query runs
 * inside one call to the desktop's with, and those about a given window look it up again by its
 * handle. A handle that matches no window gives 0, an empty class name or no rectangle. Answers
 * from separate calls can belong to different moments if the desktop changes in between.
 */
#include "platform/sim/foreground_probe.hpp"

#include <algorithm>
#include <cstdint>

namespace {

// The pointer leads into the desktop's own window list, so it must not be kept after the with call
// that supplied the desktop. It is null when no window has the handle.
const SimWindow* find_window(const LiveDesktopState& desktop, WindowHandle handle) {
    const auto found = std::find_if(desktop.windows.begin(), desktop.windows.end(),
                                    [&](const SimWindow& w) { return w.handle == handle; });
    return found == desktop.windows.end() ? nullptr : &*found;
}

int64_t overlap(const ScreenRect& a, const ScreenRect& b) {
    const int64_t width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const int64_t height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    // Both sides are tested before multiplying, since two negative gaps would give a positive
    // area. Rectangles that only share an edge have a side of 0 and don't overlap.
    return width > 0 && height > 0 ? width * height : 0;
}

// How far apart the two rectangles' centres are, in doubled pixels to stay whole.
int64_t centre_distance(const ScreenRect& a, const ScreenRect& b) {
    // Left plus right is twice the centre: edges 0 and 5 give 5 instead of 2.5. Squared distances
    // are enough, as they are only compared.
    const int64_t dx = (int64_t{a.left} + a.right) - (int64_t{b.left} + b.right);
    const int64_t dy = (int64_t{a.top} + a.bottom) - (int64_t{b.top} + b.bottom);
    return dx * dx + dy * dy;
}

}  // namespace

WindowHandle SimForegroundProbe::foreground_window() {
    return desktop_->with([](LiveDesktopState& d) { return d.foreground; });
}

uint32_t SimForegroundProbe::window_process_id(WindowHandle window) {
    return desktop_->with([&](LiveDesktopState& d) {
        const SimWindow* w = find_window(d, window);
        return w ? w->pid : 0u;
    });
}

WindowHandle SimForegroundProbe::desktop_window() {
    return desktop_->with([](LiveDesktopState& d) { return d.desktop_window; });
}

WindowHandle SimForegroundProbe::shell_window() {
    return desktop_->with([](LiveDesktopState& d) { return d.shell_window; });
}

std::string SimForegroundProbe::class_name(WindowHandle window) {
    return desktop_->with([&](LiveDesktopState& d) {
        const SimWindow* w = find_window(d, window);
        return w ? w->class_name : std::string();
    });
}

std::optional<ScreenRect> SimForegroundProbe::window_rect(WindowHandle window) {
    return desktop_->with([&](LiveDesktopState& d) -> std::optional<ScreenRect> {
        const SimWindow* w = find_window(d, window);
        return w ? w->rect : std::nullopt;
    });
}

// As Windows does: the monitor the window overlaps most, else the one closest to it.
std::optional<ScreenRect> SimForegroundProbe::monitor_rect(WindowHandle window) {
    return desktop_->with([&](LiveDesktopState& d) -> std::optional<ScreenRect> {
        const SimWindow* w = find_window(d, window);
        // The test for an empty monitor list also protects the dereference below, since
        // min_element would return the end iterator.
        if (!w || !w->rect || d.monitors.empty()) return std::nullopt;
        const ScreenRect& rect = *w->rect;
        const auto best = std::min_element(d.monitors.begin(), d.monitors.end(),
                                           [&](const SimMonitor& a, const SimMonitor& b) {
                                               const int64_t oa = overlap(a.area, rect), ob = overlap(b.area, rect);
                                               // The larger overlap counts as the smaller element,
                                               // so min_element picks it: a window with 800 columns
                                               // on one monitor and 200 of equal height on the next
                                               // belongs to the first. Distance decides only
                                               // between equal overlaps, such as 0 for a window off
                                               // every monitor, and a full tie keeps the monitor
                                               // listed earlier.
                                               if (oa != ob) return oa > ob;
                                               return centre_distance(a.area, rect) < centre_distance(b.area, rect);
                                           });
        return best->area;
    });
}

bool SimForegroundProbe::exclusive_fullscreen() {
    return desktop_->with([](LiveDesktopState& d) { return d.exclusive; });
}
