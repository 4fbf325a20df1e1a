#include "shell/page_grant.hpp"

#include "shell/window_actions.hpp"

bool window_is_granted(std::string_view label) { return label == "main" || label == "crosshair"; }

std::expected<void, std::string> check_window_action(std::string_view label, std::string_view action) {
    if (!window_is_granted(label))
        return std::unexpected("The window \"" + std::string(label) + "\" may not use window actions.");
    if (!find_window_action(action))
        return std::unexpected("The window action \"" + std::string(action) + "\" is not allowed.");
    return {};
}
