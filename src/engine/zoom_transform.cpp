#include "engine/zoom_transform.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/concat.hpp"

namespace {
int32_t saturated_int(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// The offset that keeps the middle of the screen in the middle when it is `factor` times
// larger: half of what no longer fits.
int32_t centring_offset(int32_t extent, float factor) {
    const float size = float(extent);
    return saturated_int(std::round((size - size / factor) * 0.5f));
}
}  // namespace

std::optional<std::string> set_zoom_transform(ColorEffect& effect, float factor) {
    const float level = std::max(factor, 1.0f);
    const ScreenSize screen = effect.primary_screen_size();
    const auto set = effect.set_transform(level, centring_offset(screen.width, level),
                                          centring_offset(screen.height, level));
    if (!set) return concat("Windows refused the zoom (error ", set.error(), ").");
    return std::nullopt;
}
