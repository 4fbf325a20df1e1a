// The `elevatedRun` member of the world file: how the elevated start of a system tool ends.
// Its form is in docs/sim-world.md.
#pragma once
#include <expected>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/elevated_runner.hpp"

// The simulated machine's tool runs unless a test says otherwise.
inline constexpr ElevatedRun sim_tool_exits_with_0{ElevatedRun::Outcome::waited, 0};

// The ending the world (parse_world) gives, sim_tool_exits_with_0 without the member.
std::expected<ElevatedRun, std::string> read_elevated_world(const nlohmann::json& world);
