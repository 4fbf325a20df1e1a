// The page bridge's invoke key: the secret that every bridge request carries, so that no
// other page or program on the machine can drive the program through the page host. It
// lives only in the pages that the host serves; it never reaches a log or the console.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// 16 bytes from the system's random source as 20 base-85 characters; empty when the
// source failed (the page host refuses to start without a key).
std::string make_invoke_key();

// Base-85 in the Z85 alphabet: each 4 bytes, most significant first, become 5 characters.
// `bytes.size()` must be a multiple of 4.
std::string base85_encode(std::span<const std::uint8_t> bytes);

// Whether `given` is the key. The time taken does not depend on where the first difference
// lies, so that a caller cannot learn the key a character at a time.
bool same_key(std::string_view given, std::string_view key);
