// Start-up: the shell's setup hook, run once on its loop when the loop starts.
#pragma once
#include <expected>
#include <string>

#include "platform/desktop_platform.hpp"
#include "platform/platform.hpp"
#include "platform/system_platform.hpp"
#include "shell/app_shell.hpp"

// In this order: the log's "start v<version>" line; the colour-apply thread "color"; the
// settings from config.json (the defaults, silently, when it is missing or unreadable); the
// shared state, whose first evaluation puts the look on screen; `Core` in the state store;
// the tray; the threads "foreground", "raw-input" and "keys" on `desktop`; and, unless an argument is exactly "--tray", the main
// window. The machine's parts that commands read without `Core` (the environment, the
// desktop's windows and processes, and `system`) are registered in the state store.
// The sentence says what could not be started; the shell then ends the program, through the
// exit that puts the screen back once `Core` is registered.
std::expected<void, std::string> setup_app(AppShell& app, const Platform& platform, const DesktopPlatform& desktop,
                                           const SystemPlatform& system);
