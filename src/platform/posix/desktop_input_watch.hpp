// The simulated desktop's input file followed on a thread of its own, which sleeps until the
// file grows: Linux tells it (inotify), so no time is spent looking while nothing comes.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/sim/live_desktop.hpp"

// Reads the file at `path` from its start, and each line appended to it as it arrives, for
// as long as the program runs; the file may come into being later. `log` hears of faulty
// lines, and of a file that can't be followed at all.
void follow_desktop_input(const std::string& path, std::shared_ptr<LiveDesktop> desktop,
                          std::function<void(const std::string&)> log);
