#include "shell/window_actions.hpp"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<WindowAction, 5> actions{{
    {"minimize", &Window::minimize},
    {"toggleMaximize", &Window::toggle_maximize},
    {"startDragging", &Window::start_dragging},
    {"close", &Window::close},
    {"hide", &Window::hide},
}};
}  // namespace

const WindowAction* find_window_action(std::string_view name) {
    const auto found = std::ranges::find(actions, name, &WindowAction::name);
    return found == actions.end() ? nullptr : &*found;
}
