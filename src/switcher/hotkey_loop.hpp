// The thread "keys": polls the global hotkeys and turns them into changes of the live state,
// the settings and the windows: dark boost and zoom (held or toggled), the crosshair's hide
// key, the next dark-boost setup, pause, hide and compare.
#pragma once
#include <chrono>
#include <expected>
#include <memory>
#include <string>

#include "crosshair/crosshair_overlay.hpp"
#include "engine/core_shared.hpp"
#include "engine/front_end_events.hpp"
#include "platform/clock.hpp"
#include "platform/keyboard_state.hpp"
#include "switcher/key_actions.hpp"
#include "switcher/raw_key_table.hpp"

struct HotkeyLoopParts {
    std::shared_ptr<CoreShared> shared;
    std::shared_ptr<KeyboardState> keyboard;  // asked for keys the raw key table doesn't show down
    const RawKeyTable* raw_keys = &raw_key_state;
    std::shared_ptr<FrontEndEvents> events;
    std::shared_ptr<CrosshairOverlay> overlay;
    KeyActions actions;
};

inline constexpr std::chrono::milliseconds keys_poll_period{16};
// While no key is in use at all.
inline constexpr std::chrono::milliseconds keys_idle_period{250};

class HotkeyLoop {
public:
    explicit HotkeyLoop(HotkeyLoopParts parts) : parts_(std::move(parts)) {}

    // One pass over the keys; answers how long to wait before the next.
    std::chrono::milliseconds pass();

private:
    bool key_down(uint32_t code) const;
    // Down now and not in the previous pass; `previous` becomes `down`.
    static bool new_press(bool down, bool& previous);
    // Writes one live field, re-evaluates, and emits "active" when the picture changed.
    template <class Write> void change_live(Write&& write);
    void follow_boost_and_zoom_off(const KeySettings& keys);
    void step_boost_setup();
    void toggle_pause();

    HotkeyLoopParts parts_;
    // The keys as last read, and the loop's own value of boost_key_on and zoom_key_on.
    bool boost_down_ = false;
    bool zoom_down_ = false;
    bool boost_on_ = false;
    bool zoom_on_ = false;
    bool crosshair_down_ = false;
    bool next_down_ = false;
    bool pause_down_ = false;
    bool hide_down_ = false;
    bool compare_down_ = false;
};

// Passes with their waits, for ever.
[[noreturn]] void run_keys_loop(HotkeyLoop& loop, Clock& clock);

// Starts "keys" running run_keys_loop; the error is the system's sentence.
std::expected<void, std::string> start_keys_thread(HotkeyLoopParts parts, std::shared_ptr<Clock> clock);
