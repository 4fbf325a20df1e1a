// Whether a game is in front: what the "only in game" settings of dark boost, zoom and the
// crosshair wait for.
#pragma once
#include <optional>
#include <string>

#include "settings/config.hpp"

// With no exe known, a window filling its screen counts as a game; the program's own
// window never does; any other exe counts when it fills the screen or has a game entry.
bool in_game(const Config& config, const std::optional<std::string>& foreground, bool fullscreen,
             const std::string& own_exe);
