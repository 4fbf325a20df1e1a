// Where the installed-games scan finds Steam's games.
#pragma once
#include <vector>

#include "games/game_entry.hpp"

// The libraries named by Steam's folder and its libraryfolders.vdf, and their appmanifest
// files.
void add_steam_games(GameScanMachine& machine, std::vector<GameEntry>& found);
