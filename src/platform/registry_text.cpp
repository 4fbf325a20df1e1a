/*
 * Turns text into registry bytes by splitting each UTF-16 unit, low byte first: "A" gives 41 00 00
 * 00.
 */
#include "platform/registry_text.hpp"

#include "base/utf16.hpp"

RegistryValue text_value(std::string_view utf8) {
    RegistryValue value{registry_type::sz, {}};
    for (const char16_t unit : to_wide_nul(utf8)) {
        value.data.push_back(static_cast<uint8_t>(unit & 0xFF));
        value.data.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return value;
}
