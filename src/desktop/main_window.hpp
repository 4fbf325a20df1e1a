// The main window, labelled "main": the one window that every way of asking for the
// program brings forward, and that a close only hides unless the user wants it to quit.
#pragma once
#include <string>
#include <vector>

#include "shell/app_shell.hpp"

// Unminimises, shows and focuses it; each step's failure is dropped and the next still
// runs. From any thread: the shell carries the steps out on its loop, in this order.
void show_main_window(AppShell& app);

// The hide key's action: hides the main window while it is shown, else brings it forward.
void toggle_main_window(AppShell& app);

// The window-event hook. A close request of the main window is always refused: the window
// hides when `closeToTray` is set (or before start-up has made the shared state), and
// otherwise the program ends with code 0, putting the screen back on its way out.
void on_main_window_event(Window& window, WindowEvent& event);

// A later start of the program has handed over; whatever it was started with, the
// running instance's window comes forward.
void on_second_instance(AppShell& app, std::vector<std::string> args, std::string working_folder);
