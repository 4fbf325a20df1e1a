// The disk members of the world file that BRIVEL_SIM_WORLD names: `drives`, which maps
// drive letters to folders of this machine, and `environment`, the Windows variables. Their
// form is in docs/sim-world.md.
#pragma once
#include <expected>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/windows_disk.hpp"

// The disk that the world (parse_world) describes (no drives without a "drives" member), or
// a sentence naming the first thing wrong with it. Other members are left to their owners.
std::expected<WindowsDisk, std::string> read_disk_world(const nlohmann::json& world);

// The variables of a simulated Windows: ProgramData is C:\ProgramData unless `given` names
// another.
std::shared_ptr<Environment> windows_environment(std::map<std::string, std::string> given);
