// installed_games: the games installed on the machine, for the front end to offer by name.
#pragma once
#include <memory>
#include <vector>

#include "base/json.hpp"
#include "games/game_entry.hpp"
#include "platform/system_platform.hpp"
#include "shell/app_shell.hpp"

// Takes the call and returns at once. A task of the shell's pool, whose threads may block,
// scans the machine anew and answers the list; a scan that fails as a whole answers [].
void installed_games(AppShell& app, std::shared_ptr<SystemPlatform> system, InvokeRequest& call);

// [{"name", "store", "exe" (null when none)}, ...] in the scan's order.
OrderedJson installed_games_json(const std::vector<GameEntry>& games);
