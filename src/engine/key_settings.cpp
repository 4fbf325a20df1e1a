/*
 * Picks the few values the hotkey loop needs out of the full settings, folding the crosshair's
 * switch into its key.
 */
#include "engine/key_settings.hpp"

KeySettings key_settings(const Config& config) {
    const DarkBoost& boost = config.dark_boost;
    const Zoom& zoom = config.zoom;
    return KeySettings{
        .boost = {boost.enabled, boost.key, boost.toggle},
        .next_key = boost.next_key,
        .setups = boost.setups.size(),
        .zoom = {zoom.enabled, zoom.key, zoom.toggle},
        .crosshair_key = config.crosshair.enabled ? config.crosshair.key : 0,
        .hotkeys = config.hotkeys,
    };
}
