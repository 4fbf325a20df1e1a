// The word lists by which the installed-games scan tells games from everything else a
// launcher or the uninstall list names.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A Steam app that is a tool, runtime, server, SDK, soundtrack or VR package.
bool is_steam_non_game(uint32_t app_id, std::string_view name);

// The store of a game in the Windows uninstall list ("EA app", "Battle.net", "BSG Launcher",
// "Roblox" or "Minecraft"), from its publisher; none for launchers, helpers and the like,
// and for every other publisher.
std::optional<std::string> store_from_publisher(std::string_view display_name, std::string_view publisher);

// The lower-cased exe file name of a path a launcher gives (quotes and outer white space
// taken off); none when it names no .exe. ".exe" is never added.
std::optional<std::string> exe_name_from_path(std::string_view path);

// An exe of an installer, uninstaller, launcher, anti-cheat, crash reporter, updater,
// server, editor or other tool, never offered as the game.
bool is_skipped_exe(std::string_view file_name);
