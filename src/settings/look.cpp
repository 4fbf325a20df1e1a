/*
 * Limits a look's fields to their legal ranges, working on a copy so the caller's look stays
 * unchanged.
 */
#include "settings/look.hpp"

#include <algorithm>

Look clamp_look(const Look& look) {
    Look c = look;
    c.saturation = std::min<uint16_t>(c.saturation, 300);
    // Tested before it is dereferenced; an absent vibrance must not turn into a number here.
    if (c.vibrance) c.vibrance = std::clamp<uint8_t>(*c.vibrance, 50, 200);
    c.brightness = std::clamp<int8_t>(c.brightness, -50, 50);
    c.contrast = std::clamp<uint8_t>(c.contrast, 50, 150);
    c.gamma = std::clamp<uint8_t>(c.gamma, 50, 250);
    // These seven share one type and one range, so -128 in any of them becomes -100.
    for (int8_t* f : {&c.temperature, &c.highlights, &c.shadows, &c.blacks, &c.whites,
                      &c.shadow_tint, &c.highlight_tint})
        *f = std::clamp<int8_t>(*f, -100, 100);
    for (uint8_t* f : {&c.red, &c.green, &c.blue}) *f = std::clamp<uint8_t>(*f, 50, 150);
    return c;
}

bool looks_equal(const Look& a, const Look& b) { return a == b; }
