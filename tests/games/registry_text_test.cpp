/*
 * Checks which registry value types `registry_text` turns into UTF-8 text and how it treats NULs,
 * broken UTF-16 and cut-off data. A table of raw values runs through one loop.
 */
#include <gtest/gtest.h>

#include "games/registry_text.hpp"
#include "platform/sim/registry.hpp"

namespace {

// Stores each UTF-16 unit low byte first, so `a` becomes 0x61 0x00. No NUL is added: a case that
// wants one spells it out.
RegistryValue units(uint32_t type, std::u16string text) {
    RegistryValue value{type, {}};
    for (const char16_t unit : text) {
        value.data.push_back(static_cast<uint8_t>(unit & 0xFF));
        value.data.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return value;
}

}  // namespace

TEST(RegistryText, TextsOfTheThreeTextTypesOnly) {
    using namespace registry_type;
    struct Case {
        const char* what;
        RegistryValue value;
        std::optional<std::string> text;
    };
    // The explicit lengths keep embedded NULs, where a bare literal would stop at the first. The
    // split literal keeps `b` out of the hex escape.
    const Case cases[] = {
        {"REG_SZ", text_value("Star Racers"), "Star Racers"},
        {"REG_SZ without its NUL", units(sz, u"abc"), "abc"},
        {"several trailing NULs", units(sz, std::u16string(u"abc\0\0\0", 6)), "abc"},
        {"REG_EXPAND_SZ, not expanded", units(expand_sz, std::u16string(u"%ProgramData%\\x\0", 16)), "%ProgramData%\\x"},
        {"REG_MULTI_SZ", units(multi_sz, std::u16string(u"one\0two\0\0", 9)), "one\ntwo"},
        {"a lone surrogate", units(sz, std::u16string(u"a\xD800" u"b", 3)), "a\xEF\xBF\xBD" "b"},
        {"a NUL inside a REG_SZ stays", units(sz, std::u16string(u"a\0b\0", 4)), std::string("a\0b", 3)},
        {"an odd last byte", {sz, {'a', 0, 'b'}}, "a"},
        {"empty", {sz, {}}, ""},
        {"REG_DWORD", dword_value(1), std::nullopt},
        {"REG_BINARY", units(binary, u"abc"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(registry_text(c.value), c.text);
    }
}
