/*
 * Brings the overlay window in line with the current settings and live state. An update decides
 * whether the crosshair is wanted, then makes the window if it is missing, redraws the picture if
 * it would differ, and places and shows the window. The guarded state remembers what was shown and
 * drawn, which lets repeated updates skip work.
 */
#include "crosshair/crosshair_overlay.hpp"

#include <cmath>

#include "crosshair/figure_raster.hpp"
#include "engine/in_game.hpp"
#include "platform/spawn_thread.hpp"
#include "settings/log.hpp"

// On a monitor spanning 0 to 1920 with scale 1.5 and offset 10, the size is 360 and the left edge
// 0 + 15 + 960 - 180 = 795.
OverlayPlacement overlay_placement(const OverlayMonitor& monitor, int16_t offset_x, int16_t offset_y) {
    const double size = std::round(overlay_box * monitor.scale);
    const auto origin = [&](int32_t low, int32_t high, int16_t offset) {
        return static_cast<int32_t>(std::lround(low + offset * monitor.scale + (double(high) - low) / 2 - size / 2));
    };
    return {origin(monitor.area.left, monitor.area.right, offset_x), origin(monitor.area.top, monitor.area.bottom, offset_y),
            static_cast<uint32_t>(size)};
}

void update_crosshair_window(CrosshairOverlay& overlay, CoreShared& shared) {
    overlay.state_.with([&](CrosshairOverlay::State& state) {
        // Copied inside the overlay's guard, so an update that had to wait its turn works from the
        // settings as they are now, not as they were when it was called.
        const Config config = shared.settings_copy();
        struct Live {
            bool game;
            bool hidden;
        };
        const Live live = shared.live.with(
            [&](const LiveState& l) { return Live{in_game(config, l, shared.own_exe), l.crosshair_hidden}; });
        const Crosshair& crosshair = config.crosshair;
        const bool wanted =
            config.enabled && crosshair.enabled && !live.hidden && (!crosshair.only_in_game || live.game);

        OverlayWindow& window = *state.window;
        if (!wanted) {
            if (!state.shown) return;
            // The drawn record is left alone, so an unchanged crosshair shown again in the same
            // window needs no new drawing.
            state.shown = false;
            if (window.exists()) window.hide();
            return;
        }
        if (!window.exists()) {
            if (auto made = window.create(); !made) {
                write_log_line("crosshair window: " + made.error());
                return;
            }
            // A new window, also one made again after the old was destroyed, shows nothing
            // until it is drawn.
            state.drawn.reset();
        }
        const std::optional<OverlayMonitor> monitor = window.monitor();
        if (!monitor) return;
        const OverlayPlacement placement = overlay_placement(*monitor, crosshair.offset_x, crosshair.offset_y);
        // The picture is drawn again only when it would look different: the watcher updates
        // the window every second.
        CrosshairOverlay::Drawn drawn{crosshair_figure(crosshair, overlay_box), placement.size};
        if (state.drawn != drawn) {
            window.draw(draw_figure(drawn.figure, overlay_box, placement.size));
            state.drawn = std::move(drawn);
        }
        // Done even when the picture is unchanged, as a new offset alters only the placement.
        window.show_at(placement);
        state.shown = true;
    });
}

void start_crosshair_update(std::shared_ptr<CrosshairOverlay> overlay, std::shared_ptr<CoreShared> shared) {
    (void)spawn_thread("crosshair", helper_thread_stack,
                       [overlay = std::move(overlay), shared = std::move(shared)] { update_crosshair_window(*overlay, *shared); });
}
