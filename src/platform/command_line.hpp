// How this process was started.
#pragma once
#include <string>
#include <vector>

// The program's arguments as the system split them, the program's path as started first.
std::vector<std::string> command_line_args();

// The process's working folder; empty when the system cannot tell.
std::string working_folder();
