/*
 * Takes a drive path apart in one pass from left to right, resolving "." and ".." by the text
 * alone, without asking a disk.
 */
#include "platform/sim/windows_names.hpp"

namespace {
bool is_separator(char c) { return c == '\\' || c == '/'; }
}  // namespace

std::optional<WindowsPathParts> split_windows_path(std::string_view path) {
    if (path.size() < 2 || path[1] != ':') return std::nullopt;
    const char letter = path[0];
    const bool ascii_letter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    if (!ascii_letter) return std::nullopt;
    // Clearing bit 0x20 turns 'c' (0x63) into 'C' (0x43); this is right only for ASCII letters,
    // which the check above has made sure of.
    WindowsPathParts parts{static_cast<char>(letter & ~0x20), {}};
    std::size_t start = 2;
    while (start < path.size()) {
        std::size_t end = start;
        while (end < path.size() && !is_separator(path[end])) ++end;
        const std::string_view name = path.substr(start, end - start);
        if (name == "..") {
            // At the drive's root there is no name to take back, so C:\..\a gives just "a".
            if (!parts.names.empty()) parts.names.pop_back();
        } else if (!name.empty() && name != ".") {
            parts.names.emplace_back(name);
        }
        start = end + 1;
    }
    return parts;
}
