// UTF-8 text as the NUL-terminated wide strings Windows' calls take, and back.
#pragma once
#include <string>
#include <string_view>

#include "base/utf16.hpp"

// mingw's wchar_t is 16 bits wide: the same units as char16_t.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

// Owns the wide form of a text for as long as a call needs it.
class Wide {
public:
    explicit Wide(std::string_view utf8) : units_(to_wide_nul(utf8)) {}
    const wchar_t* get() const { return reinterpret_cast<const wchar_t*>(units_.data()); }

private:
    std::u16string units_;
};

// The wide form as a string of its own, without the NUL.
inline std::wstring wide(std::string_view utf8) {
    const std::u16string units = to_wide_nul(utf8);
    return {units.begin(), units.end() - 1};
}

inline std::string utf8_of(const wchar_t* units, std::size_t count) {
    return from_wide({reinterpret_cast<const char16_t*>(units), count});
}
