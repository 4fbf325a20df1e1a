/*
 * Cuts arriving bytes into lines and applies each to the desktop.
 */
#include "platform/sim/desktop_input.hpp"

#include "platform/sim/world/desktop_world.hpp"

void DesktopInput::add(std::string_view bytes) {
    // A line may span calls: "ab" and then "c\nd" carries out "abc" and keeps "d" in partial_.
    for (std::size_t end; (end = bytes.find('\n')) != std::string_view::npos; bytes.remove_prefix(end + 1)) {
        partial_.append(bytes.substr(0, end));
        if (partial_.ends_with('\r')) partial_.pop_back();
        carry_out(partial_);
        partial_.clear();
    }
    partial_.append(bytes);
}

void DesktopInput::carry_out(std::string_view line) {
    // Counted before the blank check, so logged numbers match the file's lines.
    ++line_number_;
    if (line.find_first_not_of(" \t") == std::string_view::npos) return;
    const auto done = desktop_->with([&](LiveDesktopState& desktop) { return apply_desktop_input(line, desktop); });
    if (!done) log_("BRIVEL_SIM_INPUT " + path_ + " line " + std::to_string(line_number_) + ": " + done.error());
}
