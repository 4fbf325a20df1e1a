/*
 * An upsert prepares the complete entry first and only then enters the settings change, where it
 * erases, appends and sorts in one step. The command wrappers turn the result into an answer.
 * Removal compares the text as given, whereas an upsert compares normalized exe names.
 */
#include "ipc/game_commands.hpp"

#include <algorithm>
#include <numeric>

#include "base/lower_case.hpp"
#include "base/text.hpp"
#include "games/find_exe_suffix.hpp"
#include "ipc/settings_sequence.hpp"
#include "programs/exe_name.hpp"

std::expected<Config, std::string> upsert_game_look(CoreShared& shared, std::string_view exe, std::string_view name,
                                                    const Look& look, const std::optional<std::string>& previous_exe) {
    GameLook entry{.exe = normalize_exe_name(exe)};
    if (entry.exe.empty()) return std::unexpected("Pick the game's .exe first.");
    // An empty normal form is kept: it matches only an entry whose exe is empty.
    const std::optional<std::string> previous =
        previous_exe ? std::optional(normalize_exe_name(*previous_exe)) : std::nullopt;
    entry.name = trim_white_space(name);
    // A name of nothing but white space counts as empty after the trim, so it too is replaced by
    // one derived from the exe.
    if (entry.name.empty()) entry.name = find_exe_suffix(entry.exe);
    entry.look = clamp_look(look);

    return change_settings(shared, [&](Config& config) {
        // Erasing by both names keeps one entry per exe. If a.exe is edited into b.exe while b.exe
        // is already listed, both old entries go and one b.exe is added.
        std::erase_if(config.games, [&](const GameLook& game) {
            return game.exe == entry.exe || (previous && game.exe == *previous);
        });
        // The move must follow the erase, whose test still reads `entry.exe`.
        config.games.push_back(std::move(entry));
        sort_games(config.games);
    });
}

// Sorts positions instead of entries, so keys and games stay matched. Names "beta", "Alpha",
// "alpha" give the keys "beta", "alpha", "alpha" and the order 1, 2, 0, so "Alpha" stays ahead of
// "alpha".
void sort_games(std::vector<GameLook>& games) {
    // Each key is worked out once: lower-casing is far dearer than comparing.
    std::vector<std::string> keys;
    keys.reserve(games.size());
    for (const auto& game : games) keys.push_back(to_lower_case(game.name));
    std::vector<std::size_t> order(games.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // std::string compares its bytes as unsigned, which is code point order in UTF-8.
    std::ranges::stable_sort(order, {}, [&keys](std::size_t i) -> const std::string& { return keys[i]; });

    std::vector<GameLook> sorted;
    sorted.reserve(games.size());
    // `order` holds each position exactly once, so no entry is moved from twice.
    for (const std::size_t i : order) sorted.push_back(std::move(games[i]));
    games = std::move(sorted);
}

Answer game_upsert(AppShell&, Core& core, std::string exe, std::string name, Look look,
                   std::optional<std::string> previous_exe) {
    auto copy = upsert_game_look(*core.shared, exe, name, look, previous_exe);
    if (!copy) return string_to_invoke_error(std::move(copy.error()));
    return reply_config(*copy);
}

Answer game_remove(AppShell&, Core& core, std::string exe) {
    return change_and_reply(*core.shared, [&exe](Config& config) {
        std::erase_if(config.games, [&exe](const GameLook& game) { return game.exe == exe; });
    });
}
