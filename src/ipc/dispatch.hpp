// The one handler of the front end's commands that the program installs in the shell.
#pragma once
#include <string_view>
#include <vector>

#include "shell/app_shell.hpp"

// Runs the command of that exact name and answers it once; false, leaving the call
// unanswered, for a name no command has (the shell then answers "Command <name> not found").
bool dispatch_command(AppShell& app, InvokeRequest& call);

// Every command's name, in the order of the table.
std::vector<std::string_view> command_names();
