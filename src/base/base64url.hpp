// base64url (RFC 4648, section 5) without padding, as look codes use it.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Each byte's 8 bits, most significant first, cut into 6-bit characters; 2 or 4 bits left
// at the end become one more character, filled with zero bits on the right. No "=".
std::string encode_base64url(std::span<const uint8_t> bytes);

// Every character must be one of the 64 of the alphabet ("=" is a failure too). Each
// complete group of 8 bits is one byte; fewer than 8 bits left at the end are dropped
// unchecked, and the length of the text is not checked. The empty text gives no bytes.
std::optional<std::vector<uint8_t>> decode_base64url(std::string_view text);
