// The program's one entry into the desktop shell.
#pragma once
#include "platform/desktop_platform.hpp"
#include "platform/platform.hpp"
#include "platform/system_platform.hpp"
#include "shell/app_shell.hpp"

// What the program tells the shell: one instance at a time (a later start brings the
// running one's window forward), start-up on `platform`, `desktop` and `system`, the main
// window's close handling, and `invoke_handler` for the page's commands.
AppDescription app_description(Platform platform, DesktopPlatform desktop, SystemPlatform system,
                               InvokeHandler invoke_handler);

// Claims the single instance, then builds the application on this machine, with the
// program's commands as its invoke handler, and runs the shell's loop on this thread until
// an exit request ends the process with its code. A start that cannot be made says
// "Brivel Hueloft couldn't start: ..." and ends with 1; a later start hands over, says so,
// and ends with 0; an application context that fails to build on its thread ends it with
// 101, and one whose thread cannot start with 1.
[[noreturn]] void run_app();
