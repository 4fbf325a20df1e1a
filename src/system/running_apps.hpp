// The programs open on the desktop: one entry per exe name, with the title of its first
// window as Windows reports the windows.
#pragma once
#include <string>
#include <vector>

#include "platform/own_processes.hpp"
#include "platform/process_list.hpp"
#include "platform/top_level_windows.hpp"

struct RunningApp {
    std::string exe;    // normal form
    std::string title;  // as Windows gives it, surrounding blanks kept
    friend bool operator==(const RunningApp&, const RunningApp&) = default;
};

// Visible, unowned, titled windows of every program but the shell's own, the system hosts
// and the program itself: its exe (`own_exe`, in normal form) and the processes it started
// for its windows (`own`), ordered by exe name byte for byte.
std::vector<RunningApp> running_apps(TopLevelWindows& windows, ProcessList& processes, const std::string& own_exe,
                                     const OwnProcesses& own);
