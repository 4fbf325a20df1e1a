// What the window in front is: whose program, whether it fills its monitor, and whether a
// program holds the screen in exclusive fullscreen.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/foreground_probe.hpp"
#include "platform/process_list.hpp"

struct ForegroundReading {
    uint32_t pid = 0;                // the process of the window in front; 0 when none
    std::optional<std::string> exe;  // normal form; none when no exe could be found
    bool covers_monitor = false;
    bool exclusive = false;
    friend bool operator==(const ForegroundReading&, const ForegroundReading&) = default;
};

// The process of the window in front; 0 when there is no window or Windows won't say.
uint32_t process_in_front(ForegroundProbe& probe);

// The exe of a process. A process that won't give its image path (a protected one) is
// looked up in a process snapshot instead.
std::optional<std::string> exe_of_process(ProcessList& processes, uint32_t pid);

// The window in front covers the whole of its monitor. The desktop and the taskbar cover
// the screen too, but never count.
bool front_window_covers_monitor(ForegroundProbe& probe);

ForegroundReading read_foreground(ForegroundProbe& probe, ProcessList& processes);
