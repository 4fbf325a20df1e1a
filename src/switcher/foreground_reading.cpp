/*
 * Asks which window is in front, finds the program behind it and judges whether it fills its
 * monitor. read_foreground runs the parts in turn, passing the process id on to the exe lookup.
 * The window test asks for the front window itself, so one reading can span two windows.
 */
#include "switcher/foreground_reading.hpp"

#include <array>
#include <string_view>

#include "programs/process_names.hpp"

uint32_t process_in_front(ForegroundProbe& probe) {
    const WindowHandle window = probe.foreground_window();
    if (window == 0) return 0;
    return probe.window_process_id(window);
}

std::optional<std::string> exe_of_process(ProcessList& processes, uint32_t pid) {
    if (pid == 0) return std::nullopt;
    // The direct query comes first; a snapshot of all processes is taken only when it gives
    // nothing.
    if (auto exe = exe_name_of_pid(processes, pid)) return exe;
    ProcessMap map = process_exe_map(processes);
    const auto found = map.find(pid);
    if (found == map.end()) return std::nullopt;
    return std::move(found->second);
}

bool front_window_covers_monitor(ForegroundProbe& probe) {
    // Asked afresh: the window in front may have changed since its exe was looked up.
    const WindowHandle window = probe.foreground_window();
    if (window == 0 || window == probe.desktop_window() || window == probe.shell_window()) return false;
    constexpr std::array<std::string_view, 3> shell_classes{"Progman", "WorkerW", "Shell_TrayWnd"};
    const std::string class_name = probe.class_name(window);
    for (std::string_view shell_class : shell_classes)
        if (class_name == shell_class) return false;
    const auto rect = probe.window_rect(window);
    if (!rect) return false;
    const auto monitor = probe.monitor_rect(window);
    if (!monitor) return false;
    // Edges may overshoot: -8,-8 to 1928,1088 covers a 1920x1080 monitor at 0,0, but a window
    // whose bottom ends at 1040 doesn't.
    return rect->left <= monitor->left && rect->top <= monitor->top && rect->right >= monitor->right &&
           rect->bottom >= monitor->bottom;
}

ForegroundReading read_foreground(ForegroundProbe& probe, ProcessList& processes) {
    ForegroundReading reading;
    reading.pid = process_in_front(probe);
    reading.exe = exe_of_process(processes, reading.pid);
    reading.covers_monitor = front_window_covers_monitor(probe);
    reading.exclusive = probe.exclusive_fullscreen();
    return reading;
}
