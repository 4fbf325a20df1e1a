/*
 * Sorts games from tools by looking for lower-case words anywhere in a lower-cased name. The
 * launcher sources use these tests to drop whole records or a launcher's exe, and the folder
 * walk's candidates pass through the same exe word list.
 */
#include "games/game_filters.hpp"

#include <algorithm>
#include <array>

#include "base/lower_case.hpp"
#include "base/text.hpp"

namespace {

// Every word in a list must be lower-case, since callers lower the text first. An empty word would
// match any text.
template <std::size_t N> bool holds_any(std::string_view text, const std::array<std::string_view, N>& words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return text.find(word) != std::string_view::npos; });
}

constexpr std::array<uint32_t, 6> steam_tool_ids{228980, 431960, 1070560, 1391110, 1493710, 1628350};
// The space before "sdk" limits the match to a separate word's start: "Source SDK" is caught, a
// name that merely has those letters inside a word is not.
constexpr std::array<std::string_view, 8> steam_tool_words{
    "redistributable", "steamworks", "steam linux runtime", "proton",
    "dedicated server", " sdk", "soundtrack", "steamvr"};

constexpr std::array<std::string_view, 15> not_a_game_words{
    "battle.net", "ea app", "origin", "riot client", "riot vanguard", "vanguard", "launcher", "anti-cheat",
    "anticheat", "easyanticheat", "battleye", "redistributable", "uninstall", "helper", "studio"};

struct PublisherStore {
    std::array<std::string_view, 2> words;  // an empty word matches nothing
    std::string_view store;
};
constexpr std::array<PublisherStore, 5> publisher_stores{{
    {{"electronic arts", ""}, "EA app"},
    {{"blizzard", "activision"}, "Battle.net"},
    {{"battlestate", ""}, "BSG Launcher"},
    {{"roblox", ""}, "Roblox"},
    {{"mojang", "microsoft studios"}, "Minecraft"},
}};

constexpr std::array<std::string_view, 28> tool_exe_words{
    "console", "unins",    "crash",     "report",    "setup",    "install",  "redist",
    "vc_",     "vcredist", "dxsetup",   "prereq",    "helper",   "anticheat", "easyanti",
    "battleye", "beservice", "launcher", "update",   "patch",    "cef",      "webview",
    "bugsplat", "start_protected", "server", "editor", "benchmark", "config", "ffmpeg"};

}  // namespace

bool is_steam_non_game(uint32_t app_id, std::string_view name) {
    return std::ranges::find(steam_tool_ids, app_id) != steam_tool_ids.end() || holds_any(to_lower_case(name), steam_tool_words);
}

std::optional<std::string> store_from_publisher(std::string_view display_name, std::string_view publisher) {
    // The display name is judged before the publisher, so a publisher's own launcher is not listed
    // as one of its games.
    if (holds_any(to_lower_case(display_name), not_a_game_words)) return std::nullopt;
    const std::string lowered = to_lower_case(publisher);
    // The first matching row wins. Empty filler words must be passed over: find would report them
    // in every publisher, and the first row would make everything an "EA app" game.
    for (const auto& row : publisher_stores)
        for (const auto word : row.words)
            if (!word.empty() && lowered.find(word) != std::string::npos) return std::string(row.store);
    return std::nullopt;
}

std::optional<std::string> exe_name_from_path(std::string_view path) {
    const std::string trimmed = trim_white_space(path);
    // The view points into the trimmed copy. White space has to go first, or a blank after the
    // closing quote would hide it: "C:\Games\Foo\Bar.EXE" in quotes gives bar.exe.
    std::string_view name = trimmed;
    while (name.starts_with('"')) name.remove_prefix(1);
    while (name.ends_with('"')) name.remove_suffix(1);
    if (const auto cut = name.find_last_of("\\/"); cut != std::string_view::npos) name.remove_prefix(cut + 1);
    std::string lowered = to_lower_case(name);
    if (lowered.size() < 4 || !lowered.ends_with(".exe")) return std::nullopt;
    return lowered;
}

bool is_skipped_exe(std::string_view file_name) { return holds_any(to_lower_case(file_name), tool_exe_words); }
