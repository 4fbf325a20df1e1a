#include "shell/page_grant.hpp"

#include <algorithm>
#include <array>

bool window_is_granted(std::string_view label) { return label == "main" || label == "crosshair"; }

std::expected<void, std::string> check_window_action(std::string_view label, std::string_view action) {
    constexpr std::array<std::string_view, 5> granted = {"minimize", "toggleMaximize", "startDragging", "close",
                                                         "hide"};
    if (!window_is_granted(label))
        return std::unexpected("The window \"" + std::string(label) + "\" may not use window actions.");
    if (std::ranges::find(granted, action) == granted.end())
        return std::unexpected("The window action \"" + std::string(action) + "\" is not allowed.");
    return {};
}
