// What the pages may do with the shell's own operations: the two windows that may use them
// at all, and the five window actions they may take. The program's own commands are not
// under this grant.
#pragma once
#include <expected>
#include <string>
#include <string_view>

// "main" and "crosshair".
bool window_is_granted(std::string_view label);

// Allowed: the page's window actions (shell/window_actions.hpp), from a granted window.
// Anything else (maximize, unmaximize, show, setSize, ...) is refused with a sentence.
std::expected<void, std::string> check_window_action(std::string_view label, std::string_view action);
