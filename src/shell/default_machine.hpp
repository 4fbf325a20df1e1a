// The machine the program's shell runs on: this computer's tray, browser and page host.
#pragma once
#include <string>

#include "platform/environment.hpp"
#include "shell/app_shell.hpp"

// The browser comes from BRIVEL_BROWSER or is searched for; `data_folder` is the
// application's own folder. SIGINT and SIGTERM request an exit with code 0.
ShellMachine default_shell_machine(Environment& environment, std::string product_name, std::string data_folder);
