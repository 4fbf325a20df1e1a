// The live desktop as the foreground watcher, the hotkey readers and the crosshair overlay
// see it: the window in front, the processes, the keys, raw input, the overlay window and
// every top-level window.
//
// make_desktop_platform() is built for Linux (the simulated desktop) and for Windows; tests
// build their own bundle from a scripted simulated desktop.
#pragma once
#include <memory>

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

DesktopPlatform make_desktop_platform();
