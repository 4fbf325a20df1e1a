// Where the installed-games scan finds the games that the registry lists.
#pragma once
#include <vector>

#include "games/game_entry.hpp"

// Ubisoft Connect's install keys.
void add_ubisoft_games(GameScanMachine& machine, std::vector<GameEntry>& found);
// GOG's game keys.
void add_gog_games(GameScanMachine& machine, std::vector<GameEntry>& found);
// The Windows uninstall list's programs of the publishers of known stores.
void add_uninstall_list_games(GameScanMachine& machine, std::vector<GameEntry>& found);
