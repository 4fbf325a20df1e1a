// One colour look: fifteen small settings that together describe how the screen is tuned.
#pragma once
#include <cstdint>
#include <optional>

struct Look {
    uint16_t saturation = 100;           // percent; legal 0..300
    std::optional<uint8_t> vibrance;     // percent, legal 50..200; absent: the driver's own
    int8_t brightness = 0;               // -50..50
    uint8_t contrast = 100;              // 50..150
    uint8_t gamma = 100;                 // 50..250
    int8_t temperature = 0;              // -100..100 each, from here to highlight_tint
    int8_t highlights = 0;
    int8_t shadows = 0;
    int8_t blacks = 0;
    int8_t whites = 0;
    int8_t shadow_tint = 0;
    int8_t highlight_tint = 0;
    uint8_t red = 100;                   // 50..150 each
    uint8_t green = 100;
    uint8_t blue = 100;

    // Field by field; an absent vibrance equals only another absent one.
    friend bool operator==(const Look&, const Look&) = default;
};

// Every field brought into its legal range; an absent vibrance stays absent.
Look clamp_look(const Look& look);
bool looks_equal(const Look& a, const Look& b);
