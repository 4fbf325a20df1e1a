// The application's fixed description that the shell is handed once, before it builds
// the application: its names, its windows and its icon.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/rgba_image.hpp"
#include "shell/windows.hpp"

struct AppContext {
    std::string product_name;
    std::string version;
    std::string identifier;  // keys the single instance
    std::vector<WindowDeclaration> windows;  // made when the event loop starts
    std::optional<RgbaImage> default_window_icon;
};
