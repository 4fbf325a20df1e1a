/*
 * Turns registry subkeys into game records, with one shared loop opening the subkeys and a
 * callback per source deciding what to keep. Ubisoft and GOG have keys of their own, so each
 * usable subkey there is a game. The uninstall list holds all kinds of programs, so its entries
 * must pass several tests, the last being a publisher with a known store.
 */
#include "games/registry_sources.hpp"

#include <algorithm>
#include <array>

#include "base/text.hpp"
#include "games/game_filters.hpp"
#include "games/registry_text.hpp"
#include "system/registry_number.hpp"

namespace {

// Each subkey of the key that opens, in the registry's order, opened in the same view.
template <class Visit>
void each_subkey(Registry& registry, RegistryRoot root, std::string_view path, RegistryView view, Visit visit) {
    // A key that does not open means the launcher is absent and yields nothing; a subkey that does
    // not open is passed over and the rest are still visited.
    const auto key = registry.open_key(root, path, view);
    if (!key) return;
    for (const auto& name : key->subkey_names())
        if (const auto sub = key->open_subkey(name)) visit(name, *sub);
}

// What is left of the folder path without its trailing separators, after its last one.
std::string last_folder_name(std::string_view path) {
    while (path.ends_with('\\') || path.ends_with('/')) path.remove_suffix(1);
    // "C:\Games\Foo\" gives Foo; had the trailing separator stayed, the cut would leave an empty
    // name.
    if (const auto cut = path.find_last_of("\\/"); cut != std::string_view::npos) path.remove_prefix(cut + 1);
    return std::string(path);
}

bool has_visible_text(std::string_view text) { return !trim_white_space(text).empty(); }

}  // namespace

void add_ubisoft_games(GameScanMachine& machine, std::vector<GameEntry>& found) {
    each_subkey(machine.registry, RegistryRoot::local_machine, R"(SOFTWARE\Ubisoft\Launcher\Installs)",
                RegistryView::bits32, [&](const std::string&, RegistryKey& install) {
                    auto folder = registry_text(install, "InstallDir");
                    if (!folder) return;
                    // The game is named after its install folder, as no name is read from the key.
                    // A path of separators alone gives an empty name and is dropped, as is a
                    // folder that no longer exists.
                    std::string name = last_folder_name(*folder);
                    if (name.empty() || !machine.folders.exists(*folder)) return;
                    found.push_back({std::move(name), std::nullopt, std::move(folder), "Ubisoft Connect"});
                });
}

void add_gog_games(GameScanMachine& machine, std::vector<GameEntry>& found) {
    each_subkey(machine.registry, RegistryRoot::local_machine, R"(SOFTWARE\GOG.com\Games)", RegistryView::bits32,
                [&](const std::string&, RegistryKey& game) {
                    // Only the name is required. If the exe value is missing or names no .exe, the
                    // record's path lets the later folder walk find one.
                    auto name = registry_text(game, "gameName");
                    if (!name) return;
                    const auto exe_path = registry_text(game, "exe");
                    found.push_back({std::move(*name), exe_path ? exe_name_from_path(*exe_path) : std::nullopt,
                                     registry_text(game, "path"), "GOG"});
                });
}

void add_uninstall_list_games(GameScanMachine& machine, std::vector<GameEntry>& found) {
    struct Place {
        RegistryRoot root;
        RegistryView view;
    };
    // The 64-bit list before the 32-bit one, the machine's before the user's: a program
    // listed twice keeps the first of its records.
    constexpr std::array<Place, 3> places{{
        {RegistryRoot::local_machine, RegistryView::bits64},
        {RegistryRoot::local_machine, RegistryView::bits32},
        {RegistryRoot::current_user, RegistryView::native},
    }};
    for (const auto& place : places)
        each_subkey(machine.registry, place.root, R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall)", place.view,
                    [&](const std::string& subkey, RegistryKey& program) {
                        // Steam's and Ubisoft's own entries; their launchers were read already.
                        if (subkey.starts_with("Steam App") || subkey.starts_with("Uplay Install")) return;
                        const auto display_name = registry_text(program, "DisplayName");
                        if (!display_name) return;
                        // A missing publisher becomes the empty text, which matches no store, so
                        // the entry is dropped below.
                        const auto publisher = registry_text(program, "Publisher").value_or("");
                        const auto system = program.value("SystemComponent");
                        // Windows hides entries whose SystemComponent is 1 from its list of
                        // installed programs, and the scan does the same. A missing value does not
                        // hide the entry.
                        if (system && registry_number(*system) == 1u) return;
                        auto store = store_from_publisher(*display_name, publisher);
                        if (!store) return;
                        auto folder = registry_text(program, "InstallLocation");
                        // A blank location counts as none, so that no walk is started on an empty
                        // path.
                        if (folder && !has_visible_text(*folder)) folder.reset();
                        // The fixed name gives the key roblox, which the exe table needs; a longer
                        // display name would miss it. Roblox's studio program has already been
                        // turned away by the word "studio".
                        std::string name = *store == "Roblox" ? "Roblox" : *display_name;
                        found.push_back({std::move(name), std::nullopt, std::move(folder), std::move(*store)});
                    });
}
