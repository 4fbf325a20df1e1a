/*
 * Polls the configured keys and turns their changes into live state, settings changes and window
 * actions. Each pass works on one copy of the key settings and compares every key with what the
 * previous pass saw. Held keys follow the key itself, while toggles and single actions react to a
 * new press. The loop remembers what it last wrote for boost and zoom, so the look is re-evaluated
 * only on a change.
 */
#include "switcher/hotkey_loop.hpp"

#include "base/json_record.hpp"
#include "base/must.hpp"
#include "base/try.hpp"
#include "engine/effective_look.hpp"
#include "engine/settings_change.hpp"
#include "platform/spawn_thread.hpp"

bool HotkeyLoop::key_down(uint32_t code) const {
    // Raw input sees keys while a game has the input to itself; the asynchronous state
    // covers what raw input hasn't seen (it started late, or isn't running).
    return parts_.raw_keys->is_down(code) || parts_.keyboard->is_down(code);
}

bool HotkeyLoop::new_press(bool down, bool& previous) {
    const bool pressed = down && !previous;
    // Updated on every call, so a key held over many passes counts once: up, down, down, up gives
    // a press on the second call only.
    previous = down;
    return pressed;
}

template <class Write> void HotkeyLoop::change_live(Write&& write) {
    // The write must come first, because the look is worked out from the shared state.
    parts_.shared->live.with(std::forward<Write>(write));
    if (const auto active = apply_effective_look(*parts_.shared)) emit_active(*parts_.events, *active);
}

void HotkeyLoop::follow_boost_and_zoom_off(const KeySettings& keys) {
    // A toggle left on, or a key still held, would otherwise keep the effect after its feature is
    // disabled, as pass skips the branch of a disabled feature.
    if (!keys.boost.enabled && boost_on_) {
        boost_on_ = false;
        change_live([](LiveState& live) { live.boost_key_on = false; });
    }
    if (!keys.zoom.enabled && zoom_on_) {
        zoom_on_ = false;
        change_live([](LiveState& live) { live.zoom_key_on = false; });
    }
}

void HotkeyLoop::step_boost_setup() {
    const Config copy = MUST(change_settings(*parts_.shared, [](Config& config) {
        // Wraps round: with three setups, 2 goes to 0. An empty list is left alone, as the
        // remainder by zero is undefined.
        DarkBoost& boost = config.dark_boost;
        // Counted on the settings as they are now, which a command may have changed since
        // this pass copied them.
        if (!boost.setups.empty()) boost.current = (boost.current + 1) % boost.setups.size();
    }));
    emit_config_changed(*parts_.events, copy);
    const DarkBoost& boost = copy.dark_boost;
    // The list may be empty in the changed settings, and then there is no name to tell.
    if (boost.current < boost.setups.size())
        parts_.events->emit("boost-setup", compact_text(OrderedJson(boost.setups[boost.current].name)));
}

void HotkeyLoop::toggle_pause() {
    const Config copy = MUST(change_settings(*parts_.shared, [](Config& config) { config.enabled = !config.enabled; }));
    if (parts_.actions.update_tray_pause) parts_.actions.update_tray_pause(copy.enabled);
    emit_config_changed(*parts_.events, copy);
    // The last picture is told again even when pausing changed nothing on screen, as the
    // tray's pause item does.
    emit_last_active(*parts_.events, *parts_.shared);
}

std::chrono::milliseconds HotkeyLoop::pass() {
    const KeySettings keys = parts_.shared->keys_copy();
    const KeySettings::Held& boost = keys.boost;
    const KeySettings::Held& zoom = keys.zoom;
    const Hotkeys& hotkeys = keys.hotkeys;

    // Must run before the idle return below, or disabling the last key in use would leave its
    // effect on.
    follow_boost_and_zoom_off(keys);
    // The next-setup key isn't asked about, since it works only while boost is enabled.
    if (!boost.enabled && !zoom.enabled && keys.crosshair_key == 0 && hotkeys.pause == 0 && hotkeys.compare == 0 &&
        hotkeys.hide == 0)
        return keys_idle_period;

    const bool boost_down = boost.enabled && key_down(boost.key);
    const bool zoom_down = zoom.enabled && key_down(zoom.key);
    // Compared before new_press overwrites the remembered states, so the event goes out on both
    // press and release.
    if (boost_down != boost_down_ || zoom_down != zoom_down_)
        parts_.events->emit("keys-seen", compact_text(OrderedJson{{"boost", boost_down}, {"zoom", zoom_down}}));
    const bool boost_pressed = new_press(boost_down, boost_down_);
    const bool zoom_pressed = new_press(zoom_down, zoom_down_);

    if (zoom.enabled) {
        // In toggle mode a press flips the state: on and pressed gives off, on and not pressed
        // stays on. In held mode the state is the key itself.
        const bool on = zoom.toggle ? zoom_on_ != zoom_pressed : zoom_down;
        if (on != zoom_on_) {
            zoom_on_ = on;
            change_live([on](LiveState& live) { live.zoom_key_on = on; });
        }
    }
    if (keys.crosshair_key != 0 && new_press(key_down(keys.crosshair_key), crosshair_down_)) {
        parts_.shared->live.with([](LiveState& live) { live.crosshair_hidden = !live.crosshair_hidden; });
        update_crosshair_window(*parts_.overlay, *parts_.shared);
    }
    if (boost.enabled) {
        const bool on = boost.toggle ? boost_on_ != boost_pressed : boost_down;
        if (on != boost_on_) {
            boost_on_ = on;
            change_live([on](LiveState& live) { live.boost_key_on = on; });
        }
        // new_press stands before the count of setups so that the key's state is remembered even
        // with a single setup; a key held while a second is added then doesn't count as a new
        // press.
        if (keys.next_key != 0 && new_press(key_down(keys.next_key), next_down_) && keys.setups > 1)
            step_boost_setup();
    }
    if (hotkeys.pause != 0 && new_press(key_down(hotkeys.pause), pause_down_)) toggle_pause();
    // The action is tested last, after the press has been recorded.
    if (hotkeys.hide != 0 && new_press(key_down(hotkeys.hide), hide_down_) && parts_.actions.toggle_main_window)
        parts_.actions.toggle_main_window();
    // Compare lasts as long as the key is held, so both edges are written.
    if (hotkeys.compare != 0) {
        const bool down = key_down(hotkeys.compare);
        if (down != compare_down_) {
            compare_down_ = down;
            change_live([down](LiveState& live) { live.compare = down; });
        }
    }
    return keys_poll_period;
}

void run_keys_loop(HotkeyLoop& loop, Clock& clock) {
    for (;;) {
        const auto wait = loop.pass();
        clock.sleep_until(clock.now() + wait);
    }
}

std::expected<void, std::string> start_keys_thread(HotkeyLoopParts parts, std::shared_ptr<Clock> clock) {
    // The thread's function owns the loop and its clock; it is mutable because pass changes the
    // remembered key states.
    TRY(spawn_thread("keys", helper_thread_stack, [loop = HotkeyLoop(std::move(parts)), clock = std::move(clock)]() mutable {
        run_keys_loop(loop, *clock);
    }));
    return {};
}
