/*
 * Tells from the live state and the games list whether the program itself or a game is in front.
 */
#include "engine/in_game.hpp"

#include <algorithm>

bool own_window_in_front(const LiveState& live, const std::string& own_exe) {
    return live.own_window || (live.foreground && *live.foreground == own_exe);
}

bool in_game(const Config& config, const LiveState& live, const std::string& own_exe) {
    if (own_window_in_front(live, own_exe)) return false;
    // Returning here also guards the dereference of foreground in the lambda below.
    if (!live.foreground) return live.fullscreen;
    return live.fullscreen || std::any_of(config.games.begin(), config.games.end(),
                                          [&](const GameLook& game) { return game.exe == *live.foreground; });
}
