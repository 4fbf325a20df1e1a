// The six places where the installed-games scan finds games, each read as its launcher
// keeps it. Each appends its records to `found` in the order it meets them and reads
// nothing but the registry, the environment, folder listings and the launchers' small
// files; whatever cannot be read leaves out only what depends on it.
#pragma once
#include <vector>

#include "system/game_entry.hpp"

// The libraries named by Steam's folder and its libraryfolders.vdf, and their appmanifest
// files.
void add_steam_games(GameScanMachine& machine, std::vector<GameEntry>& found);
// The Epic Games launcher's manifests under ProgramData.
void add_epic_games(GameScanMachine& machine, std::vector<GameEntry>& found);
// The Riot client's product folders under ProgramData, by their settings files' presence.
void add_riot_games(GameScanMachine& machine, std::vector<GameEntry>& found);
// Ubisoft Connect's install keys.
void add_ubisoft_games(GameScanMachine& machine, std::vector<GameEntry>& found);
// GOG's game keys.
void add_gog_games(GameScanMachine& machine, std::vector<GameEntry>& found);
// The Windows uninstall list's programs of the publishers of known stores.
void add_uninstall_list_games(GameScanMachine& machine, std::vector<GameEntry>& found);
