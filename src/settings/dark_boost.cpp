/*
 * Repairs a dark boost record so that it has 1 to 12 named setups and a current index that points
 * at one of them.
 */
#include "settings/dark_boost.hpp"

#include <algorithm>

#include "base/concat.hpp"
#include "base/text.hpp"

DarkBoost default_dark_boost() { return DarkBoost{}; }

DarkBoost dark_boost_in_range(DarkBoost boost) {
    constexpr std::size_t most_setups = 12;
    constexpr std::size_t longest_name = 24;
    if (boost.setups.empty()) boost.setups.push_back(BoostSetup{"Setup 1", {}});
    if (boost.setups.size() > most_setups) boost.setups.resize(most_setups);
    for (std::size_t i = 0; i < boost.setups.size(); ++i) {
        BoostSetup& setup = boost.setups[i];
        setup.look.strength = std::clamp<uint8_t>(setup.look.strength, 1, 100);
        setup.look.black = std::min<uint8_t>(setup.look.black, 100);
        setup.name = cut_chars(trim_white_space(setup.name), longest_name);
        // Names count from 1: a blank third setup, i = 2, becomes "Setup 3".
        if (setup.name.empty()) setup.name = concat("Setup ", i + 1);
    }
    // Checked after the list has its final length: 15 setups with current 13 are cut to 12, and
    // current falls back to 0.
    if (boost.current >= boost.setups.size()) boost.current = 0;
    return boost;
}
