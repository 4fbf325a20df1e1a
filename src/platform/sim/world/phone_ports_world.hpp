// The phonePorts member of the world file that BRIVEL_SIM_WORLD names: the ports the phone
// remote tries in place of its own. Its form is in docs/sim-world.md.
#pragma once
#include <expected>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/phone_ports.hpp"

// The ports that the world (parse_world) gives; none without a "phonePorts" member; or a
// sentence naming what is wrong with it.
std::expected<std::optional<PortRange>, std::string> read_phone_ports_world(const nlohmann::json& world);
