/*
 * Gathers records from six sources into one list, merges them and only then settles each exe. The
 * order of the calls decides which record of a game survives, as the merge keeps the earliest.
 */
#include "games/installed_games.hpp"

#include <map>

#include "games/game_exe.hpp"
#include "games/game_names.hpp"
#include "games/launcher_data_sources.hpp"
#include "games/registry_sources.hpp"
#include "games/steam_source.hpp"

std::vector<GameEntry> merge_by_name_key(std::vector<GameEntry> collected) {
    // Keys in byte order: digits before letters, a key before a longer one it begins.
    std::map<std::string, GameEntry> by_key;
    // try_emplace leaves the entry alone when its key is taken. Nothing is combined: a later
    // record's exe or folder does not fill gaps in the first.
    for (auto& entry : collected) by_key.try_emplace(game_name_key(entry.name), std::move(entry));
    std::vector<GameEntry> merged;
    merged.reserve(by_key.size());
    for (auto& [key, entry] : by_key) merged.push_back(std::move(entry));
    return merged;
}

std::vector<GameEntry> scan_installed_games(GameScanMachine machine) {
    std::vector<GameEntry> collected;
    add_steam_games(machine, collected);
    add_epic_games(machine, collected);
    add_riot_games(machine, collected);
    add_ubisoft_games(machine, collected);
    add_gog_games(machine, collected);
    add_uninstall_list_games(machine, collected);
    auto games = merge_by_name_key(std::move(collected));
    // Settling after the merge spares folder walks for dropped duplicates.
    for (auto& game : games) choose_game_exe(machine.folders, game);
    return games;
}
