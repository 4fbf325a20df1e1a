// The game launchers of the plausible desktop, so that a run without a world file finds
// installed games: a Steam library of two games (one on a second drive), an Epic Games
// manifest and a GOG key, each game with its install folder.
#pragma once
#include <memory>

#include "platform/sim/memory_folders.hpp"
#include "platform/sim/registry.hpp"

std::shared_ptr<MemoryFolders> plausible_launcher_folders();
void add_plausible_launcher_keys(SimRegistry& registry);
