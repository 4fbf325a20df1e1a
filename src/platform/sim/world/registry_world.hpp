// The registry member of the world file that BRIVEL_SIM_WORLD names. Its form is in
// docs/sim-registry.md.
#pragma once
#include <expected>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/sim/registry.hpp"

// The registry that the world (parse_world) describes (empty without a "registry" member),
// or a sentence naming the first thing wrong with it. Other members are left to their owners.
std::expected<std::shared_ptr<SimRegistry>, std::string> read_registry_world(const nlohmann::json& world);

// The registry as the world file gives it: one object whose `registry` member lists every
// value once (a value that both views hold alike without a `view`), so that the text serves
// as a world file again.
std::string registry_world_text(const SimRegistry::Tree& tree);
