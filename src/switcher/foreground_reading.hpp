// What the window in front is: whose program, whether it fills its monitor, and whether a
// program holds the screen in exclusive fullscreen.
#pragma once
#include <optional>
#include <string>

#include "platform/foreground_probe.hpp"
#include "platform/process_list.hpp"

struct ForegroundReading {
    std::optional<std::string> exe;  // normal form; none when no exe could be found
    bool covers_monitor = false;
    bool exclusive = false;
    friend bool operator==(const ForegroundReading&, const ForegroundReading&) = default;
};

// The exe of the window in front. A process that won't give its image path (a protected
// one) is looked up in a process snapshot instead.
std::optional<std::string> exe_in_front(ForegroundProbe& probe, ProcessList& processes);

// The window in front covers the whole of its monitor. The desktop and the taskbar cover
// the screen too, but never count.
bool front_window_covers_monitor(ForegroundProbe& probe);

ForegroundReading read_foreground(ForegroundProbe& probe, ProcessList& processes);
