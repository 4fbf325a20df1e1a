// What the phone edits: the look of the game on screen now, else the default look, shown as
// "Everywhere"; and the phone state that every successful request answers.
#pragma once
#include <optional>
#include <string>

#include "base/json.hpp"
#include "engine/core_shared.hpp"

struct PhoneTarget {
    std::optional<std::string> exe;  // none for the default look
    std::string name;
};

// Worked out afresh from what the engine last put on screen, under the live-state lock only.
PhoneTarget phone_edit_target(CoreShared& shared);

// The target's look in `config`: the first game entry of its exe, else the default look
// (also when the game's entry has been removed meanwhile). No entry is ever added.
Look& target_look(Config& config, const PhoneTarget& target);

// {"boost", "crosshair", "enabled", "look", "saved", "target"}, keys in byte order.
Json phone_state_json(CoreShared& shared);
