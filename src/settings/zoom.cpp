#include "settings/zoom.hpp"

#include <algorithm>

uint16_t zoom_level_in_range(uint16_t level) { return std::clamp<uint16_t>(level, 150, 400); }
