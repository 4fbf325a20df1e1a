#include "platform/browser_window.hpp"

BrowserEnd browser_end(bool clean_exit, std::chrono::steady_clock::duration ran) {
    return clean_exit && ran >= browser_start_time ? BrowserEnd::closed : BrowserEnd::failed;
}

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
