// A picture as rows of red, green, blue and alpha bytes, top row first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct RgbaImage {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;  // width × height × 4 bytes
    friend bool operator==(const RgbaImage&, const RgbaImage&) = default;
};

// A picture with at least one pixel whose bytes match its size.
inline bool well_formed(const RgbaImage& image) {
    if (image.width == 0 || image.height == 0 || image.rgba.size() % 4 != 0) return false;
    const std::size_t pixels = image.rgba.size() / 4;
    return pixels % image.width == 0 && pixels / image.width == image.height;
}
