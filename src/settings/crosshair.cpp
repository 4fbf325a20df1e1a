/*
 * Brings crosshair settings from outside into the values the overlay accepts. Text that does not
 * qualify is replaced by the struct's default, while numbers move to the nearest limit.
 */
#include "settings/crosshair.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/text.hpp"

namespace {

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

std::string valid_hex_color(std::string_view given, std::string_view fallback) {
    std::string colour = trim_white_space(given);
    // The length test comes first, so an empty string never reaches colour[0]. "#fff" has 4
    // characters and gives the fallback, which is returned without being checked itself.
    if (colour.size() != 7 || colour[0] != '#' || !std::all_of(colour.begin() + 1, colour.end(), is_hex_digit))
        return std::string(fallback);
    for (char& c : colour)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return colour;
}

Crosshair default_crosshair() { return Crosshair{}; }

Crosshair crosshair_in_range(Crosshair crosshair) {
    constexpr std::array<std::string_view, 6> styles{"t", "dot", "box", "cross", "circle", "chevron"};
    const Crosshair defaults;
    // The match is exact and case-sensitive: "Dot" is not found and becomes "cross".
    if (std::find(styles.begin(), styles.end(), crosshair.style) == styles.end()) crosshair.style = defaults.style;
    crosshair.color = valid_hex_color(crosshair.color, defaults.color);
    crosshair.outline_color = valid_hex_color(crosshair.outline_color, defaults.outline_color);
    crosshair.size = std::clamp<uint8_t>(crosshair.size, 1, 60);
    crosshair.thickness = std::clamp<uint8_t>(crosshair.thickness, 1, 12);
    // The gap is unsigned and may be 0, so only its upper limit needs enforcing.
    crosshair.gap = std::min<uint8_t>(crosshair.gap, 40);
    crosshair.opacity = std::clamp<uint8_t>(crosshair.opacity, 10, 100);
    crosshair.offset_x = std::clamp<int16_t>(crosshair.offset_x, -400, 400);
    crosshair.offset_y = std::clamp<int16_t>(crosshair.offset_y, -400, 400);
    return crosshair;
}
