/*
 * Each setter brings the incoming value into range before the settings change starts, then
 * replaces the whole member inside it. Dark boost and zoom leave the reply to change_and_reply,
 * while the crosshair runs the change itself because it needs the resulting copy twice.
 */
#include "ipc/feature_commands.hpp"

#include "base/must.hpp"
#include "crosshair/crosshair_overlay.hpp"
#include "desktop/shell_events.hpp"
#include "ipc/settings_sequence.hpp"

Answer set_dark_boost(AppShell&, Core& core, DarkBoost boost) {
    boost = dark_boost_in_range(std::move(boost));
    return change_and_reply(*core.shared, [&boost](Config& config) { config.dark_boost = boost; });
}

Answer set_zoom(AppShell&, Core& core, Zoom zoom) {
    // Only the level is adjusted; the rest of the zoom is stored as it came.
    zoom.level = zoom_level_in_range(zoom.level);
    return change_and_reply(*core.shared, [&zoom](Config& config) { config.zoom = zoom; });
}

Answer set_crosshair(AppShell& app, Core& core, Crosshair crosshair) {
    crosshair = crosshair_in_range(std::move(crosshair));
    const Config copy = MUST(change_settings(*core.shared, [&crosshair](Config& config) { config.crosshair = crosshair; }));
    ShellEvents events(app);
    // The event and the answer use the same copy, so they agree even if another command changes
    // the settings in between.
    emit_config_changed(events, copy);
    // Nothing to bring up to date before the overlay window exists.
    if (core.crosshair) start_crosshair_update(core.crosshair, core.shared);
    return reply_config(copy);
}
