// The end of the program: whatever it changed on the screen goes back first.
#pragma once
#include <chrono>

#include "core/core.hpp"
#include "platform/clock.hpp"
#include "shell/app_shell.hpp"

// The longest the exit waits for the colour-apply thread.
inline constexpr std::chrono::seconds restore_bound{2};

enum class ScreenRestore {
    restored,     // the colour-apply thread answered: Windows' colours, gamma and vibrance are back
    no_answer,    // it did not answer within the bound (or dropped the request unanswered)
    thread_gone,  // it had ended already, so nobody could put anything back
};

// Asks the colour-apply thread to put the screen back and waits, on `clock`, until it
// answers or the bound has passed; then writes the exit's log line, which says which.
ScreenRestore restore_screen(Core& core, Clock& clock);

// The run-event hook. A request to end without a code (the last window has closed) is
// refused, so the program lives on in the tray; once start-up has made the shared state, the
// final exit puts a display mode on trial back and then restores the screen.
void on_run_event(AppShell& app, RunEvent& event, Clock& clock);
