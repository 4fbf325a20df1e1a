// Where the installed-games scan finds the games of the launchers that keep their data
// under ProgramData.
#pragma once
#include <vector>

#include "games/game_entry.hpp"

// The Epic Games launcher's manifests under ProgramData.
void add_epic_games(GameScanMachine& machine, std::vector<GameEntry>& found);
// The Riot client's product folders under ProgramData, by their settings files' presence.
void add_riot_games(GameScanMachine& machine, std::vector<GameEntry>& found);
