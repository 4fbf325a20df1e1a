// The games installed through the common game launchers, found in their registry keys and
// files, each listed once.
#pragma once
#include <vector>

#include "games/game_entry.hpp"

// Steam, then the Epic Games launcher, Riot, Ubisoft Connect, GOG and the uninstall list;
// merged by name key, the first record of a key kept whole; in ascending key order; each
// exe settled. Never fails: what cannot be read is left out. Blocks on the registry and the
// disk for as long as they take, so it never runs on the window's or a command's thread.
std::vector<GameEntry> scan_installed_games(GameScanMachine machine);

// The records in order of their name keys, the first record of each key kept whole.
std::vector<GameEntry> merge_by_name_key(std::vector<GameEntry> collected);
