// The members of a world file's display that describe its modes and monitors. Their form is
// in docs/sim-world.md.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sim/display_world.hpp"
#include "platform/sim/world/world_reader.hpp"

// Reads those members of the display object at `where` ("displays[0]") into `modes`.
void read_display_modes(WorldReader& r, const nlohmann::json& display, const std::string& where,
                        SimDisplayModes& modes);
