/*
 * Reads two launchers' folders under ProgramData and appends a record for each installed game it
 * recognises. Epic's manifests are parsed as JSON and can supply an exe and an install folder.
 * Riot's product folders supply only an id, which a fixed table turns into a name. A missing
 * folder adds nothing, and a bad manifest costs only its own game.
 */
#include "games/launcher_data_sources.hpp"

#include <algorithm>
#include <array>

#include "base/json.hpp"
#include "base/lower_case.hpp"
#include "games/game_filters.hpp"
#include "games/windows_path.hpp"

namespace {

// Where the Epic Games launcher and the Riot client keep their data for every user.
std::string program_data(Environment& environment) {
    return environment.env("ProgramData").value_or(R"(C:\ProgramData)");
}

// The text after the name's last ".", unless that "." begins the name.
std::optional<std::string_view> extension(std::string_view name) {
    // "abc.item" gives item, while ".item" gives none.
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    return name.substr(dot + 1);
}

// One add-on or plugin category rules the product out even when "games" stands before it, so the
// loop cannot stop at the first "games". A list without "games" is no game either.
bool is_game_category(const Json& categories) {
    if (!categories.is_array()) return false;
    bool game = false;
    for (const Json& category : categories) {
        if (!category.is_string()) continue;
        const auto& text = category.get_ref<const std::string&>();
        if (text == "addons" || text.find("plugin") != std::string::npos) return false;
        game = game || text == "games";
    }
    return game;
}

std::optional<GameEntry> epic_manifest_game(FolderReader& folders, const std::string& path) {
    const auto text = read_text_file(folders, path);
    if (!text) return std::nullopt;
    // The parser bounds its nesting, so a hostile manifest is only unreadable.
    const auto manifest = parse_json(*text, RepeatedKeys::LastWins);
    if (!manifest || !manifest->is_object()) return std::nullopt;
    // The pointer refers into the parsed manifest and is null for a missing member, so each use
    // tests it before looking at the type.
    const auto member = [&](const char* name) -> const Json* {
        const auto found = manifest->find(name);
        return found == manifest->end() ? nullptr : &*found;
    };
    const Json* categories = member("AppCategories");
    if (!categories || !is_game_category(*categories)) return std::nullopt;
    // Only the JSON value true marks an unfinished install; a missing member or one of another
    // type lets the game through.
    if (const Json* incomplete = member("bIsIncompleteInstall"); incomplete && *incomplete == Json(true))
        return std::nullopt;
    const Json* name = member("DisplayName");
    if (!name || !name->is_string()) return std::nullopt;

    std::optional<std::string> exe;
    if (const Json* launch = member("LaunchExecutable"); launch && launch->is_string())
        exe = exe_name_from_path(launch->get_ref<const std::string&>());
    // Dropping a launcher or other tool here leaves the exe open, so choose_game_exe searches the
    // install folder instead.
    if (exe && is_skipped_exe(*exe)) exe.reset();
    std::optional<std::string> folder;
    if (const Json* location = member("InstallLocation"); location && location->is_string())
        folder = location->get<std::string>();
    return GameEntry{name->get<std::string>(), std::move(exe), std::move(folder), "Epic Games"};
}

struct RiotGame {
    std::string_view id;
    std::string_view name;
};
constexpr std::array<RiotGame, 4> riot_games{{
    {"league_of_legends", "League of Legends"},
    {"bacon", "Legends of Runeterra"},
    {"lion", "2XKO"},
    {"valorant", "VALORANT"},
}};

}  // namespace

void add_epic_games(GameScanMachine& machine, std::vector<GameEntry>& found) {
    const std::string manifests =
        join_windows_path(program_data(machine.environment), R"(Epic\EpicGamesLauncher\Data\Manifests)");
    const auto entries = folder_entries(machine.folders, manifests);
    if (!entries) return;
    for (const auto& entry : *entries) {
        const auto ext = extension(entry.name);
        if (!ext || !equal_ascii_case(*ext, "item")) continue;
        if (auto game = epic_manifest_game(machine.folders, join_windows_path(manifests, entry.name)))
            found.push_back(std::move(*game));
    }
}

void add_riot_games(GameScanMachine& machine, std::vector<GameEntry>& found) {
    const std::string metadata = join_windows_path(program_data(machine.environment), R"(Riot Games\Metadata)");
    const auto entries = folder_entries(machine.folders, metadata);
    if (!entries) return;
    for (const auto& entry : *entries) {
        // The id is the part before the first dot: "valorant.live" gives valorant. Without a dot,
        // find returns npos and the whole name is taken.
        const std::string id = to_lower_case(std::string_view(entry.name).substr(0, entry.name.find('.')));
        const auto game = std::ranges::find(riot_games, id, &RiotGame::id);
        if (game == riot_games.end()) continue;
        const std::string settings =
            join_windows_path(join_windows_path(metadata, entry.name), entry.name + ".product_settings.yaml");
        // The settings file repeats the full folder name, as in
        // valorant.live\valorant.live.product_settings.yaml. With neither exe nor folder in the
        // record, only the fixed table in game_exe.cpp can supply an exe; "2XKO" and "Legends of
        // Runeterra" are not in it and stay without one.
        if (machine.folders.exists(settings)) found.push_back({std::string(game->name), std::nullopt, std::nullopt, "Riot"});
    }
}
