#include "engine/in_game.hpp"

#include <algorithm>

bool in_game(const Config& config, const std::optional<std::string>& foreground, bool fullscreen,
             const std::string& own_exe) {
    if (!foreground) return fullscreen;
    if (*foreground == own_exe) return false;
    return fullscreen || std::any_of(config.games.begin(), config.games.end(),
                                     [&](const GameLook& game) { return game.exe == *foreground; });
}
