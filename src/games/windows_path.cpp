/*
 * Joins and compares Windows paths as plain text, and reads files and folders through a
 * FolderReader. join_below refuses a relative path that could leave its folder and only then hands
 * it to join_windows_path, which makes no such check. Paths are judged by their characters alone,
 * without a look at the disk.
 */
#include "games/windows_path.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

bool is_absolute(std::string_view path) {
    const bool drive_root = path.size() >= 3 && path[1] == ':' && is_separator(path[2]);
    const bool share = path.size() >= 2 && is_separator(path[0]) && is_separator(path[1]);
    return drive_root || share;
}

// A single "." passes, since it names the folder itself; "..", ". " and a part of two blanks do
// not.
bool climbs(std::string_view part) {
    return part.size() > 1 && part.find_first_not_of(". ") == std::string_view::npos;
}

// Launcher files are small; anything larger is not one, and is not read into memory.
constexpr std::size_t max_text_file = std::size_t{16} << 20;

}  // namespace

bool equal_ascii_case(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return fold(x) == fold(y); });
}

std::string join_windows_path(std::string_view first, std::string_view second) {
    if (is_absolute(second) || first.empty()) return std::string(second);
    std::string joined(first);
    if (!is_separator(joined.back())) joined += '\\';
    return joined += second;
}

std::optional<std::string> join_below(std::string_view folder, std::string_view relative) {
    if (relative.starts_with('\\') || relative.starts_with('/') || relative.find(':') != std::string_view::npos)
        return std::nullopt;
    // A part's end is clamped to the size, so start passes it after the last part: "a\.." gives
    // "a" (0 to 1), then ".." (2 to 4), which is refused.
    for (std::size_t start = 0; start <= relative.size();) {
        const std::size_t end = std::min(relative.find_first_of("\\/", start), relative.size());
        if (climbs(relative.substr(start, end - start))) return std::nullopt;
        start = end + 1;
    }
    return join_windows_path(folder, relative);
}

std::optional<std::string> read_text_file(FolderReader& folders, std::string_view path) {
    auto text = folders.read_file(path, max_text_file);
    if (!text || !is_utf8(*text)) return std::nullopt;
    return text;
}

std::optional<std::vector<FolderEntry>> folder_entries(FolderReader& folders, std::string_view folder) {
    std::vector<FolderEntry> entries;
    const ListingEnd end = folders.list(folder, [&](const FolderEntry& entry) {
        entries.push_back(entry);
        return true;
    });
    // A folder that opens but holds nothing gives an empty vector, not none.
    if (end == ListingEnd::cannot_open) return std::nullopt;
    return entries;
}
