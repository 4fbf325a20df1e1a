// The full-screen colour effect and zoom of Windows' magnifier.
//
// The magnifier belongs to the thread that started it: every call below is made from that
// one thread (the colour-apply thread).
#pragma once
#include <array>
#include <cstdint>
#include <expected>

// Windows' last-error number, signed, as the status sentences print it.
using WinError = int32_t;

// What a set answers when the magnifier is not started (Windows' ERROR_INVALID_STATE).
inline constexpr WinError color_effect_not_started = 5023;

struct ScreenSize {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

class ColorEffect {
public:
    virtual ~ColorEffect() = default;
    // Starts the magnifier. The error is Windows' own, also when the magnifier library is
    // not on the machine at all (then ERROR_MOD_NOT_FOUND, 126).
    virtual std::expected<void, WinError> initialize() = 0;
    // Five rows of five, row by row, for row vectors [R, G, B, A, 1]: the layout Windows
    // takes. The identity matrix leaves the picture unchanged.
    virtual std::expected<void, WinError> set_effect(const std::array<float, 25>& matrix) = 0;
    // Zoom by `level` (1 is none), showing the part of the screen from (x, y) on.
    virtual std::expected<void, WinError> set_transform(float level, int32_t x, int32_t y) = 0;
    // Ends the magnifier; what it showed goes with it. Windows' answer is of no use here.
    virtual void uninitialize() = 0;
    // Width and height in pixels of the primary screen, which the zoom is centred on.
    virtual ScreenSize primary_screen_size() = 0;
};
