/*
 * Decodes raw registry bytes into UTF-8 text, by value or by key and name.
 */
#include "games/registry_text.hpp"

#include <algorithm>

#include "base/utf16.hpp"

std::optional<std::string> registry_text(const RegistryValue& value) {
    using namespace registry_type;
    if (value.type != sz && value.type != expand_sz && value.type != multi_sz) return std::nullopt;
    std::u16string units;
    // Units are little-endian, so the bytes 41 00 give "A"; an odd last byte is ignored.
    for (std::size_t i = 0; i + 1 < value.data.size(); i += 2)
        units.push_back(static_cast<char16_t>(value.data[i] | value.data[i + 1] << 8));
    while (!units.empty() && units.back() == u'\0') units.pop_back();
    std::string text = from_wide(units);
    // Trailing NULs are already gone, so only those between strings become line feeds.
    if (value.type == multi_sz) std::ranges::replace(text, '\0', '\n');
    return text;
}

std::optional<std::string> registry_text(RegistryKey& key, std::string_view name) {
    const auto value = key.value(name);
    return value ? registry_text(*value) : std::nullopt;
}
