// The displays' gamma ramps, as the colour-apply thread sees them.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DisplayDevice {
    std::string name;  // GDI name in UTF-8, e.g. \\.\DISPLAY1
    friend bool operator==(const DisplayDevice&, const DisplayDevice&) = default;
};
using Ramp = std::array<std::array<uint16_t, 256>, 3>;  // red, green, blue

class GammaRamps {
public:
    virtual ~GammaRamps() = default;
    // The displays attached to the desktop among Windows' first 16 display devices, in
    // Windows' order.
    virtual std::vector<DisplayDevice> attached() = 0;
    // None: no device context for that display, or Windows refused to read its ramp.
    virtual std::optional<Ramp> read(const DisplayDevice&) = 0;
    // False: no device context for that display, or Windows refused the ramp.
    virtual bool write(const DisplayDevice&, const Ramp&) = 0;
};
