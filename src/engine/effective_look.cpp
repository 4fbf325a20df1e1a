/*
 * Decides what belongs on the screen and sends the sink only what differs from the last time.
 * apply_effective_look first copies the settings, which releases the settings lock, and does the
 * rest under the live-state lock. There the helpers pick the look, the dark boost and the zoom,
 * and the results are compared with the last_ fields of LiveState. Deciding, sending and
 * remembering share that one lock, so two threads calling at once can't mix up their sends.
 */
#include "engine/effective_look.hpp"

#include <algorithm>
#include <cmath>

#include "engine/in_game.hpp"
#include "settings/zoom.hpp"

namespace {

struct Choice {
    Look look;
    LookSource source;
};

// The first match wins: disabled settings, then compare, then the program's own window, then a
// game's entry. If two entries name the same exe, the earlier one is used.
Choice choose_look(const Config& config, const LiveState& live, const std::string& own_exe) {
    if (!config.enabled) return {Look{}, PausedSource{}};
    if (live.compare) return {Look{}, CompareSource{}};
    if (own_window_in_front(live, own_exe)) {
        if (live.preview) return {*live.preview, EditingSource{}};
        return {config.default_look, DefaultSource{}};
    }
    if (config.auto_switch && live.foreground) {
        for (const GameLook& game : config.games)
            if (game.exe == *live.foreground) return {game.look, GameSource{game.exe, game.name}};
    }
    return {config.default_look, DefaultSource{}};
}

std::optional<BoostLook> boost_in_effect(const Config& config, const LiveState& live, bool game) {
    const DarkBoost& boost = config.dark_boost;
    if (live.compare || !config.enabled || !boost.enabled || !live.boost_key_on) return std::nullopt;
    if (!game && boost.only_in_game) return std::nullopt;
    // An index past the end, as with an empty list of setups, still boosts, with a default
    // BoostLook.
    if (boost.current < boost.setups.size()) return boost.setups[boost.current].look;
    return BoostLook{};
}

bool boost_uses_gamma(BoostMethod method, const LiveState& live) {
    switch (method) {
        case BoostMethod::Filter: return false;
        case BoostMethod::Gamma: return true;
        case BoostMethod::Auto: break;
    }
    return live.exclusive;
}

float zoom_factor(const Config& config, const LiveState& live, bool game) {
    const Zoom& zoom = config.zoom;
    if (!config.enabled || !zoom.enabled || !live.zoom_key_on) return 1.0f;
    if (!game && zoom.only_in_game) return 1.0f;
    return static_cast<float>(zoom_level_in_range(zoom.level)) / 100.0f;
}

// A factor of 1.25 becomes 125; the clamp keeps the cast within uint16_t.
uint16_t zoom_percent(float factor) {
    return static_cast<uint16_t>(std::clamp(std::round(100.0f * factor), 0.0f, 65535.0f));
}

}  // namespace

std::optional<Active> apply_effective_look(CoreShared& shared) {
    const Config config = shared.settings_copy();
    return shared.live.with([&](LiveState& live) -> std::optional<Active> {
        const Choice choice = choose_look(config, live, shared.own_exe);
        const Look look = clamp_look(choice.look);
        const bool game = in_game(config, live, shared.own_exe);
        const std::optional<BoostLook> boost = boost_in_effect(config, live, game);
        const bool use_gamma = boost_uses_gamma(config.dark_boost.method, live);
        const float factor = zoom_factor(config, live, game);
        const uint16_t percent = zoom_percent(factor);

        Active active{look, choice.source, live.foreground, boost ? boost->strength : uint8_t{0}, percent,
                      live.exclusive};

        const bool look_changed = !live.last_active || live.last_active->look != look;
        // The route matters only while a boost is in effect, so a change of exclusive alone sends
        // nothing without one.
        const bool route_changed = boost && use_gamma != live.last_use_gamma;
        if (look_changed || boost != live.last_boost || route_changed) {
            shared.sink->send_look(look, boost, config.dark_boost.smooth, use_gamma);
            live.last_boost = boost;
            live.last_use_gamma = use_gamma;
        }
        if (percent != live.last_zoom_pct) {
            shared.sink->send_zoom(factor, config.zoom.smooth);
            live.last_zoom_pct = percent;
        }
        // The source or foreground can change with nothing sent above, and that still counts as a
        // new Active.
        if (live.last_active && *live.last_active == active) return std::nullopt;
        live.last_active = clone_active(active);
        return active;
    });
}
