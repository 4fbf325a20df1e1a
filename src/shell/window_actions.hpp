// The window actions a page may take on its own window, under the names the page calls them.
#pragma once
#include <expected>
#include <string>
#include <string_view>

#include "shell/windows.hpp"

struct WindowAction {
    std::string_view name;
    std::expected<void, std::string> (Window::*run)();
};

// The action of exactly that name (minimize, toggleMaximize, startDragging, close or hide);
// none for any other name.
const WindowAction* find_window_action(std::string_view name);
