#include "platform/browser_window.hpp"

#include <algorithm>

#include "platform/browser_process.hpp"

std::vector<std::string> app_mode_arguments(const BrowserPage& page, std::optional<WindowPosition> position) {
    std::vector<std::string> arguments = {
        "--app=" + page.url,
        "--user-data-dir=" + page.profile_folder,
        // A fresh profile would otherwise greet the user with its first-run pages.
        "--no-first-run",
        "--no-default-browser-check",
        "--window-size=" + std::to_string(page.width) + "," + std::to_string(page.height),
    };
    if (position)
        arguments.push_back("--window-position=" + std::to_string(position->x) + "," + std::to_string(position->y));
    return arguments;
}

std::optional<std::string> find_browser(Environment& environment) {
    if (auto chosen = environment.env("BRIVEL_BROWSER")) {
        if (*chosen == "none") return std::nullopt;
        return chosen;
    }
    return installed_browser(environment);
}

std::vector<std::string> path_folders(std::string_view path, char separator) {
    std::vector<std::string> folders;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find(separator, start), path.size());
        if (end > start) folders.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}
