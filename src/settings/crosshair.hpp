// The crosshair overlay's settings; the figure itself is drawn from these members.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct Crosshair {
    bool enabled = false;
    uint32_t key = 0;  // hides and shows the crosshair again; 0 for none
    bool only_in_game = false;
    std::string style = "cross";  // cross, circle, chevron, box, dot or t
    std::string color = "#c9b6ff";
    uint8_t size = 8;        // 1..60
    uint8_t thickness = 2;   // 1..12
    uint8_t gap = 4;         // 0..40
    bool dot = false;
    bool outline = true;
    std::string outline_color = "#000000";
    uint8_t opacity = 100;   // 10..100 percent
    int16_t offset_x = 0;    // -400..400 logical pixels, positive to the right
    int16_t offset_y = 0;    // positive downward
    friend bool operator==(const Crosshair&, const Crosshair&) = default;
};

Crosshair default_crosshair();

// The colour trimmed and in lower case when it is "#" and six hexadecimal digits; otherwise
// the fallback.
std::string valid_hex_color(std::string_view color, std::string_view fallback);

// What set_crosshair stores: a known style, lower-case #rrggbb colours, sizes in range.
Crosshair crosshair_in_range(Crosshair crosshair);
