// The registry member of the world file that BRIVEL_SIM_WORLD names. Its form is in
// docs/sim-registry.md.
#pragma once
#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sim/registry.hpp"

// The registry that the world file's text describes (empty without a "registry" member), or
// a sentence naming the first thing wrong with it. Other members are left to their owners.
std::expected<std::shared_ptr<SimRegistry>, std::string> read_registry_world(std::string_view world_text);
