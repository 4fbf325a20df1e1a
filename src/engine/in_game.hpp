// What is in front, as the look and the "only in game" settings of dark boost, zoom and the
// crosshair ask it: the program's own window, or a game.
#pragma once
#include <string>

#include "engine/live_state.hpp"
#include "settings/config.hpp"

// A window of a process the program started for its windows, or of a program with the
// program's own exe name (`own_exe`, in normal form).
bool own_window_in_front(const LiveState& live, const std::string& own_exe);

// With no exe known, a window filling its screen counts as a game; the program's own
// window never does; any other exe counts when it fills the screen or has a game entry.
bool in_game(const Config& config, const LiveState& live, const std::string& own_exe);
