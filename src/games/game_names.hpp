// The forms of a game's name by which the scan matches games and exes: its key (the ASCII
// letters and digits, lower-cased) and its initials.
#pragma once
#include <string>
#include <string_view>

// "Half-Life 2" and "Half Life 2" both give halflife2; a name without any ASCII letter or
// digit gives the empty key.
std::string game_name_key(std::string_view name);

// The first character of each run of ASCII letters and digits, lower-cased: "Night-Sky:
// Racer 2" gives nsr2.
std::string name_initials(std::string_view name);
