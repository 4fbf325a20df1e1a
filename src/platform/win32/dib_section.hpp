// A 32-bit bitmap, top row first, whose pixels the program writes itself.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/win32/handle.hpp"

struct DibSection {
    OwnedGdiObject bitmap;
    uint8_t* bits;  // width x height pixels of four bytes, blue, green, red, alpha
};

// None when Windows cannot make it.
std::optional<DibSection> make_dib_section(uint32_t width, uint32_t height);
