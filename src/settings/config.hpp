// The whole settings record, as config.json holds it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "settings/crosshair.hpp"
#include "settings/dark_boost.hpp"
#include "settings/look.hpp"
#include "settings/zoom.hpp"

struct GameLook {
    std::string exe;   // the game's exe file name
    std::string name;  // shown to the user
    Look look;
    friend bool operator==(const GameLook&, const GameLook&) = default;
};

struct SavedLook {
    std::string name;
    Look look;
    friend bool operator==(const SavedLook&, const SavedLook&) = default;
};

// Windows virtual-key codes; 0 means no key.
struct Hotkeys {
    uint32_t pause = 0;
    uint32_t compare = 0;
    uint32_t hide = 36;  // Home
    friend bool operator==(const Hotkeys&, const Hotkeys&) = default;
};

// Kept for the front end; the core reads only close_to_tray.
struct UiPrefs {
    std::string accent = "moon";
    std::string start_page = "color";
    bool close_to_tray = true;
    bool compact = false;
    friend bool operator==(const UiPrefs&, const UiPrefs&) = default;
};

struct Config {
    bool enabled = true;
    bool auto_switch = true;
    Look default_look;
    std::vector<GameLook> games;
    std::vector<SavedLook> saved;
    bool tray_hint_shown = false;
    DarkBoost dark_boost;
    Zoom zoom;
    Crosshair crosshair;
    Hotkeys hotkeys;
    UiPrefs ui;
    friend bool operator==(const Config&, const Config&) = default;
};

Config default_config();
Config clone_config(const Config& config);
