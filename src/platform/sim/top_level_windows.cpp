/*
 * Answers questions about windows from the desktop's list. The single-window calls go through ask,
 * which finds the window by handle under the desktop's lock and falls back to a neutral answer.
 */
#include "platform/sim/top_level_windows.hpp"

// Answer is deduced from none, so callers pass a value of the exact return type, such as
// WindowHandle{0}.
template <class Ask, class Answer>
Answer SimTopLevelWindows::ask(WindowHandle window, Answer none, Ask&& ask_window) {
    return desktop_->with([&](LiveDesktopState& d) -> Answer {
        for (const SimWindow& w : d.windows)
            if (w.handle == window) return ask_window(w);
        return none;
    });
}

std::vector<WindowHandle> SimTopLevelWindows::enumerate() {
    return desktop_->with([](LiveDesktopState& d) {
        std::vector<WindowHandle> handles;
        for (const SimWindow& w : d.windows) handles.push_back(w.handle);
        return handles;
    });
}

bool SimTopLevelWindows::visible(WindowHandle window) {
    return ask(window, false, [](const SimWindow& w) { return w.visible; });
}

WindowHandle SimTopLevelWindows::owner(WindowHandle window) {
    return ask(window, WindowHandle{0}, [](const SimWindow& w) { return w.owner; });
}

int SimTopLevelWindows::title_length(WindowHandle window) {
    // Counts UTF-16 units without the closing NUL, so reading a whole title needs a buffer one
    // unit larger.
    return ask(window, 0, [](const SimWindow& w) { return static_cast<int>(w.title.size()); });
}

std::u16string SimTopLevelWindows::title(WindowHandle window, int buffer_units) {
    return ask(window, std::u16string{}, [&](const SimWindow& w) {
        // As Windows does, the title is cut to leave room for the closing NUL.
        const auto room = buffer_units > 0 ? static_cast<std::size_t>(buffer_units - 1) : 0;
        // A buffer of 5 units gives at most 4 of the title; one of 1, 0 or less gives an empty
        // string.
        return w.title.substr(0, room);
    });
}

uint32_t SimTopLevelWindows::process_id(WindowHandle window) {
    return ask(window, uint32_t{0}, [](const SimWindow& w) { return w.pid; });
}
