// What the hotkeys do to the application's own windows and tray, which the application
// hands over at start-up.
#pragma once
#include <functional>

struct KeyActions {
    // Sets the tray's pause item and tooltip for colours on (true) or paused (false).
    std::function<void(bool enabled)> update_tray_pause;
    // Hides the main window when Windows shows it, else brings it forward; nothing when the
    // window is missing or its state can't be had.
    std::function<void()> toggle_main_window;
};
