// A display change on trial: undone after its seconds unless it is kept.
#pragma once
#include <cstdint>
#include <string>

#include "settings/display_setting.hpp"

struct DisplayTrial {
    uint64_t token = 0;
    std::string device;
    Setting previous;
    Setting applied;
    uint32_t seconds = 15;
    friend bool operator==(const DisplayTrial&, const DisplayTrial&) = default;
};
