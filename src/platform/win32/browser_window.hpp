// Browser windows on Windows: Edge started with CreateProcessW; its app window is found
// among the top-level windows of its process and moved with the ordinary window calls.
#pragma once
#include <string>
#include <vector>

// The command line that CommandLineToArgvW splits back into exactly these arguments.
std::wstring command_line_of(const std::vector<std::string>& arguments);
