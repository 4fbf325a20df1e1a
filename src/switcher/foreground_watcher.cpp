/*
 * Turns readings of the front window into live state on a thread of its own. Each pass stores the
 * reading, then re-evaluates the look, then updates the crosshair overlay, so both later steps
 * work from the state just written.
 */
#include "switcher/foreground_watcher.hpp"

#include <chrono>

#include "base/try.hpp"
#include "engine/effective_look.hpp"
#include "platform/spawn_thread.hpp"
#include "switcher/foreground_reading.hpp"

void foreground_pass(const ForegroundWatcher& watcher) {
    ForegroundReading reading = read_foreground(*watcher.probe, *watcher.processes);
    // Matched by process id, not by exe name; id 0 means no process was found and never matches.
    const bool own_window = reading.pid != 0 && watcher.own_processes && watcher.own_processes->contains(reading.pid);
    watcher.shared->live.with([&](LiveState& live) {
        live.foreground = std::move(reading.exe);
        live.own_window = own_window;
        // Either sign is enough, since an exclusive program needn't have a window that measures as
        // covering the monitor.
        live.fullscreen = reading.covers_monitor || reading.exclusive;
        live.exclusive = reading.exclusive;
    });
    if (const auto active = apply_effective_look(*watcher.shared)) emit_active(*watcher.events, *active);
    update_crosshair_window(*watcher.overlay, *watcher.shared);
}

void run_foreground_watcher(const ForegroundWatcher& watcher, Clock& clock) {
    for (;;) {
        foreground_pass(watcher);
        // Counted from the end of the pass, so the period is a second plus the pass.
        clock.sleep_until(clock.now() + std::chrono::seconds(1));
    }
}

std::expected<void, std::string> start_foreground_watcher(ForegroundWatcher watcher, std::shared_ptr<Clock> clock) {
    TRY(spawn_thread("foreground", helper_thread_stack, [watcher = std::move(watcher), clock = std::move(clock)] {
        run_foreground_watcher(watcher, *clock);
    }));
    return {};
}
