// The members of a world file's display that describe its modes and monitors. Their form is
// in docs/sim-world.md.
#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sim/display_world.hpp"

struct WorldFault {
    std::string where;  // the member, from the display on: "modes[2].hz"
    std::string what;
};

// Reads those members of the display object into `modes`; the first fault, if any.
std::optional<WorldFault> read_display_modes(const nlohmann::json& display, SimDisplayModes& modes);
