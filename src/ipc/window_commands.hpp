// The front end acting on the application itself: to the tray, or out.
#pragma once
#include "ipc/answer.hpp"
#include "shell/app_shell.hpp"

// Hides the main window; with no window, or when hiding fails, nothing happens.
Answer hide_window(AppShell& app);
// Asks the shell to end with code 0; the exit puts the screen back on the way.
Answer app_quit(AppShell& app);
