// The live inputs that are not settings, and the engine's memory of what it last sent.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/active.hpp"
#include "settings/dark_boost.hpp"
#include "settings/look.hpp"

struct LiveState {
    std::optional<std::string> foreground;  // exe in front, normal form; none when unknown
    bool own_window = false;  // the window in front is of a process started for the program's windows
    std::optional<Active> last_active;
    std::optional<BoostLook> last_boost;
    std::optional<Look> preview;  // the look being edited in the front end, clamped
    uint16_t last_zoom_pct = 100;
    bool boost_key_on = false;
    bool fullscreen = false;
    bool compare = false;
    bool last_use_gamma = false;
    bool exclusive = false;
    bool zoom_key_on = false;
    bool crosshair_hidden = false;
};
