// The magnifier's full-screen zoom, centred on the primary screen.
#pragma once
#include <optional>
#include <string>

#include "platform/color_effect.hpp"

// Zooms by `factor` (below 1 counts as 1). None, or the sentence for the status.
std::optional<std::string> set_zoom_transform(ColorEffect& effect, float factor);
