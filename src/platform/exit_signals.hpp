// The system's polite requests to end the program (Ctrl+C, a plain kill on Linux), turned
// into a call the program can answer in its own time.
#pragma once
#include <expected>
#include <functional>
#include <memory>
#include <string>

class ExitSignalWatch {
public:
    virtual ~ExitSignalWatch() = default;  // the system's own handling comes back
};

// Calls `on_signal` on a thread of its own for each request. One watch at a time per process.
// On Linux: SIGINT, SIGTERM and SIGHUP (the terminal closed). A Windows GUI program gets no such requests (it has no
// console; taskkill and the session's end reach it through its tray's window), so there the watch watches nothing.
std::expected<std::unique_ptr<ExitSignalWatch>, std::string> watch_exit_signals(std::function<void()> on_signal);

// Whether Ctrl+C where the program was started asks it to end, as the watch hears it.
bool ctrl_c_ends_program();
