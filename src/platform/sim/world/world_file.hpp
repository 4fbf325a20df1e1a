// The world file that BRIVEL_SIM_WORLD names: the simulated machine to start with, as JSON.
// Its form is in docs/sim-world.md.
#pragma once
#include <expected>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/sim/world.hpp"

// The machine the world (parse_world) describes, or a sentence naming the first thing wrong
// with it. Top-level members other than this room's are left to the parts of the sim that
// own them.
std::expected<SimMachine, std::string> read_world_file(const nlohmann::json& world);
