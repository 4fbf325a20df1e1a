// The live desktop as the world file describes it (`programs`, `windows`, `foreground`,
// `keys`), and the lines of the input file that change it while the program runs. Their
// forms are in docs/sim-world.md.
#pragma once
#include <expected>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/sim/live_desktop.hpp"

// `start` with each desktop member that the world (parse_world) gives put in place of its
// own, or a sentence naming the first thing wrong. Other members are left to their owners.
std::expected<LiveDesktopState, std::string> read_desktop_world(const nlohmann::json& world, LiveDesktopState start);

// Carries out one line of the input file on the desktop. A faulty line changes nothing and
// answers what is wrong with it.
std::expected<void, std::string> apply_desktop_input(std::string_view line, LiveDesktopState& desktop);
