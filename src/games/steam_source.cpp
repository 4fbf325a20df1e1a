/*
 * Follows Steam's data from the registry to the games: the user's key gives Steam's folder, a file
 * there gives the other libraries, and each library's manifests give an id, a name and an install
 * folder. Tools are dropped by id or name. No exe is read here, so every record leaves that to
 * choose_game_exe.
 */
#include "games/steam_source.hpp"

#include <algorithm>
#include <charconv>

#include "base/lower_case.hpp"
#include "games/game_filters.hpp"
#include "games/registry_text.hpp"
#include "games/vdf_pairs.hpp"
#include "games/windows_path.hpp"

namespace {

// A decimal app id: one optional "+", then digits only, within 32 bits.
std::optional<uint32_t> app_id(std::string_view text) {
    // from_chars accepts no "+", so it is removed first: "+440" gives 440. A number too large for
    // 32 bits, such as 4294967296, is refused instead of being cut short.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return id;
}

std::optional<std::string> steam_folder(Registry& registry) {
    const auto key = registry.open_key(RegistryRoot::current_user, R"(Software\Valve\Steam)", RegistryView::native);
    if (!key) return std::nullopt;
    auto folder = registry_text(*key, "SteamPath");
    // The path may be stored with forward slashes. Backslashes make it comparable with the library
    // paths, which would otherwise look like different folders.
    if (folder) std::ranges::replace(*folder, '/', '\\');
    return folder;
}

// Steam's own folder first, then every other library its file names, each once.
std::vector<std::string> steam_libraries(FolderReader& folders, std::string steam) {
    std::vector<std::string> libraries{std::move(steam)};
    // If the file cannot be read, the empty text yields no pairs and Steam's own folder remains
    // the only library.
    const auto text = read_text_file(folders, join_windows_path(libraries.front(), R"(steamapps\libraryfolders.vdf)"));
    for (auto& [key, value] : read_vdf_pairs(text.value_or(""))) {
        if (!equal_ascii_case(key, "path")) continue;
        // The file can list Steam's own folder again in other letter case; C:\Steam and c:\steam
        // must count as one, or its manifests would be read twice.
        const bool known = std::ranges::any_of(libraries, [&](const std::string& l) { return equal_ascii_case(l, value); });
        if (!known) libraries.push_back(std::move(value));
    }
    return libraries;
}

std::optional<GameEntry> app_manifest_game(FolderReader& folders, const std::string& library,
                                           const std::string& manifest) {
    const auto text = read_text_file(folders, manifest);
    if (!text) return std::nullopt;
    const auto pairs = read_vdf_pairs(*text);
    const auto id_text = first_vdf_value(pairs, "appid");
    const auto id = id_text ? app_id(*id_text) : std::nullopt;
    auto name = first_vdf_value(pairs, "name");
    // Both id and name are required, and they are tested before being used in the same condition.
    if (!id || !name || is_steam_non_game(*id, *name)) return std::nullopt;
    // The folder is named below the library's common folder; a name that leads elsewhere
    // would have the walk list folders that are no part of the game.
    std::optional<std::string> folder;
    if (const auto installdir = first_vdf_value(pairs, "installdir"))
        folder = join_below(join_windows_path(library, R"(steamapps\common)"), *installdir);
    return GameEntry{std::move(*name), std::nullopt, std::move(folder), "Steam"};
}

}  // namespace

void add_steam_games(GameScanMachine& machine, std::vector<GameEntry>& found) {
    auto steam = steam_folder(machine.registry);
    if (!steam) return;
    for (const auto& library : steam_libraries(machine.folders, std::move(*steam))) {
        const std::string apps = join_windows_path(library, "steamapps");
        const auto entries = folder_entries(machine.folders, apps);
        // An unreadable library, for instance on a drive that is not connected, must not end the
        // scan of the others.
        if (!entries) continue;
        for (const auto& entry : *entries) {
            const std::string lowered = to_lower_case(entry.name);
            // The file name only selects manifests, such as appmanifest_440.acf; the id itself is
            // read from the contents.
            if (!lowered.starts_with("appmanifest_") || !lowered.ends_with(".acf")) continue;
            if (auto game = app_manifest_game(machine.folders, library, join_windows_path(apps, entry.name)))
                found.push_back(std::move(*game));
        }
    }
}
