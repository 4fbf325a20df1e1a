// The live desktop as the foreground watcher, the hotkey readers and the crosshair overlay
// see it: the window in front, the processes, the keys, raw input, the overlay window and
// every top-level window.
//
// make_desktop_platform is built for Linux (the simulated desktop) and for Windows; tests
// build their own bundle from a scripted simulated desktop.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/foreground_probe.hpp"
#include "platform/keyboard_state.hpp"
#include "platform/overlay_window.hpp"
#include "platform/process_list.hpp"
#include "platform/raw_input.hpp"
#include "platform/top_level_windows.hpp"

struct DesktopPlatform {
    std::shared_ptr<ForegroundProbe> foreground;
    std::shared_ptr<ProcessList> processes;
    std::shared_ptr<KeyboardState> keyboard;
    std::shared_ptr<RawInput> raw_input;
    std::shared_ptr<OverlayWindow> overlay;
    std::shared_ptr<TopLevelWindows> windows;
};

// `log` hears what the desktop has to report by itself, apart from any call: on Linux, a
// faulty line of the simulated desktop's input file.
DesktopPlatform make_desktop_platform(std::function<void(const std::string&)> log);
