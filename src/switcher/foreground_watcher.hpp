// The thread "foreground": once a second, which program is in front and whether it fills
// the screen, into the live state; the look follows, and the crosshair overlay with it.
#pragma once
#include <expected>
#include <memory>
#include <string>

#include "crosshair/crosshair_overlay.hpp"
#include "engine/core_shared.hpp"
#include "engine/front_end_events.hpp"
#include "platform/clock.hpp"
#include "platform/foreground_probe.hpp"
#include "platform/own_processes.hpp"
#include "platform/process_list.hpp"

struct ForegroundWatcher {
    std::shared_ptr<CoreShared> shared;
    std::shared_ptr<ForegroundProbe> probe;
    std::shared_ptr<ProcessList> processes;
    std::shared_ptr<FrontEndEvents> events;
    std::shared_ptr<CrosshairOverlay> overlay;
    // The processes of the program's own windows (the main window's browser); none: the
    // exe name alone tells the program's own window.
    std::shared_ptr<const OwnProcesses> own_processes;
};

// One pass: reads the window in front into the live state, re-evaluates the look (emitting
// "active" when the picture changed) and updates the crosshair overlay.
void foreground_pass(const ForegroundWatcher& watcher);

// A pass, then a second's wait, for ever.
[[noreturn]] void run_foreground_watcher(const ForegroundWatcher& watcher, Clock& clock);

// Starts "foreground" running run_foreground_watcher; the error is the system's sentence.
std::expected<void, std::string> start_foreground_watcher(ForegroundWatcher watcher, std::shared_ptr<Clock> clock);
