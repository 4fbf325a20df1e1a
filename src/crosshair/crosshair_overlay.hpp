// The crosshair overlay window kept in step with the settings and the live state: made when
// first wanted, placed at the centre of the screen plus the offsets, shown or hidden.
#pragma once
#include <memory>
#include <optional>

#include "base/guarded.hpp"
#include "crosshair/crosshair_figure.hpp"
#include "engine/core_shared.hpp"
#include "platform/overlay_window.hpp"

// The side of the overlay window in logical pixels; the figure is drawn in a box this wide.
inline constexpr double overlay_box = 240;

// The window's square: 240 logical pixels at the monitor's scale, centred on the monitor and
// moved by the offsets, which are logical pixels too.
OverlayPlacement overlay_placement(const OverlayMonitor& monitor, int16_t offset_x, int16_t offset_y);

// The one overlay window of the process. Start-up makes it; the foreground watcher, the
// hotkey loop, the crosshair command and the phone remote all update it through it, one
// update at a time.
class CrosshairOverlay {
public:
    explicit CrosshairOverlay(std::shared_ptr<OverlayWindow> window) : state_(State{std::move(window)}) {}
    CrosshairOverlay(const CrosshairOverlay&) = delete;
    CrosshairOverlay& operator=(const CrosshairOverlay&) = delete;

private:
    friend void update_crosshair_window(CrosshairOverlay& overlay, CoreShared& shared);

    struct Drawn {
        CrosshairFigure figure;
        uint32_t size;
        bool operator==(const Drawn&) const = default;
    };

    // The window and what it shows, entered for a whole update.
    struct State {
        std::shared_ptr<OverlayWindow> window;
        bool shown = false;
        std::optional<Drawn> drawn;  // what the window's picture was drawn from
    };
    Guarded<State> state_;
};

// Shows the overlay while colours are on, the crosshair is enabled and not hidden by its
// key, and a game is in front unless it is wanted everywhere; otherwise hides it. A window
// that can't be made is logged as "crosshair window: " and Windows' sentence.
void update_crosshair_window(CrosshairOverlay& overlay, CoreShared& shared);

// One update on a short-lived thread "crosshair", for the crosshair command: nobody waits
// for it, and a thread that can't be started is no update.
void start_crosshair_update(std::shared_ptr<CrosshairOverlay> overlay, std::shared_ptr<CoreShared> shared);
