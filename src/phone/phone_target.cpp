/*
 * Finds which look the phone is editing and builds the JSON reply around it. The settings are
 * copied before the target is worked out, so the two can disagree for a moment; the reply then
 * shows the default look under the game's name.
 */
#include "phone/phone_target.hpp"

#include <algorithm>

#include "settings/look_json.hpp"

PhoneTarget phone_edit_target(CoreShared& shared) {
    const auto active = shared.last_active_copy();
    if (active)
        if (const auto* game = std::get_if<GameSource>(&active->source)) return {game->exe, game->name};
    return {std::nullopt, "Everywhere"};
}

Look& target_look(Config& config, const PhoneTarget& target) {
    if (!target.exe) return config.default_look;
    // The result refers into `config`, so it must not outlive that object or a change to its games
    // list.
    const auto game = std::ranges::find(config.games, *target.exe, &GameLook::exe);
    return game == config.games.end() ? config.default_look : game->look;
}

Json phone_state_json(CoreShared& shared) {
    Config config = shared.settings_copy();
    const PhoneTarget target = phone_edit_target(shared);
    Json saved = Json::array();
    for (const SavedLook& entry : config.saved) saved.push_back({{"name", entry.name}, {"saturation", entry.look.saturation}});
    return {
        {"boost", config.dark_boost.enabled},
        {"crosshair", config.crosshair.enabled},
        {"enabled", config.enabled},
        {"look", write_look_json(target_look(config, target))},
        {"saved", std::move(saved)},
        {"target", target.name},
    };
}
