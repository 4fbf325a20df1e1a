// Dark boost: lifts dark scenes while its key is held or toggled on.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class DarkTint : uint8_t { Clear, Moonlight, Ember, Glacier, Fern };
enum class BoostMethod : uint8_t { Auto, Filter, Gamma };

struct BoostLook {
    DarkTint tint = DarkTint::Clear;
    uint8_t strength = 35;  // 1..100 as stored by the command
    uint8_t black = 0;      // 0..100
    bool keep_colors = true;
    friend bool operator==(const BoostLook&, const BoostLook&) = default;
};

struct BoostSetup {
    std::string name;
    BoostLook look;
    friend bool operator==(const BoostSetup&, const BoostSetup&) = default;
};

struct DarkBoost {
    bool enabled = false;
    uint32_t key = 6;  // the second extra mouse button
    bool toggle = false;
    bool only_in_game = false;
    bool smooth = true;
    std::vector<BoostSetup> setups{BoostSetup{"Setup 1", {}}};
    uint64_t current = 0;
    uint32_t next_key = 0;
    BoostMethod method = BoostMethod::Auto;
    friend bool operator==(const DarkBoost&, const DarkBoost&) = default;
};

DarkBoost default_dark_boost();

// What set_dark_boost stores: 1..12 setups with names, strengths and blacks in range, and a
// current setup that exists.
DarkBoost dark_boost_in_range(DarkBoost boost);
