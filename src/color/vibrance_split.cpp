/*
 * Splits one vibrance value at 100: for 140 the driver is asked for 100 and the matrix factor is 1
 * + 0.4 * 0.75 = 1.3.
 */
#include "color/vibrance_split.hpp"

#include <algorithm>

namespace {
constexpr uint8_t driver_share_end = 100;
}  // namespace

std::optional<uint8_t> driver_vibrance(const Look& look) {
    if (!look.vibrance) return std::nullopt;
    return std::clamp<uint8_t>(*look.vibrance, 50, driver_share_end);
}

float matrix_vibrance_boost(const Look& look) {
    if (!look.vibrance || *look.vibrance <= driver_share_end) return 1.0f;
    return 1.0f + (float(*look.vibrance) - float(driver_share_end)) / 100.0f * 0.75f;
}
