// Reading and writing UTF-8 one scalar value at a time, for the core's text helpers and
// the Windows layer's conversions alike.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One step of reading UTF-8 at `pos` (which must be below text.size()): the scalar value
// there and the bytes it takes, or, for invalid bytes, U+FFFD with valid false and the
// length (1 to 3) of the maximal ill-formed subpart.
struct Utf8Step {
    char32_t scalar;
    uint8_t length;
    bool valid;
};
Utf8Step read_utf8(std::string_view text, std::size_t pos);

// Appends the UTF-8 form of a scalar value; anything that is not one (a surrogate,
// above U+10FFFF) is written as U+FFFD.
void append_utf8(std::string& out, char32_t scalar);
