/*
 * Converts between UTF-8 and UTF-16 in one pass each way, decoding bytes with `read_utf8` and
 * writing them with `append_utf8`. Neither direction can report a failure: bad input turns into
 * U+FFFD and the conversion goes on. `from_wide_until_nul` only finds the end and leaves the rest
 * to `from_wide`.
 */
#include "base/utf16.hpp"

#include <cstdint>

#include "base/utf8.hpp"

namespace {
constexpr char32_t replacement = U'\uFFFD';

bool is_high(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_low(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
}  // namespace

std::u16string to_wide_nul(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no step yields more units than it takes bytes (4 bytes give 2), and
    // one more holds the final 0.
    out.reserve(utf8.size() + 1);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Utf8Step step = read_utf8(utf8, pos);
        pos += step.length;
        const char32_t c = step.scalar;
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            // For U+1F600, 0xF600 >> 10 is 0x3D and the low ten bits are 0x200, giving D83D DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    out.push_back(u'\0');
    return out;
}

std::string from_wide(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (is_high(u) && i + 1 < units.size() && is_low(units[i + 1])) {
            append_utf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (is_high(u) || is_low(u)) {
            append_utf8(out, replacement);
        } else {
            append_utf8(out, u);
        }
    }
    return out;
}

std::string from_wide_until_nul(std::u16string_view buffer) {
    const std::size_t end = buffer.find(u'\0');
    return from_wide(end == std::u16string_view::npos ? buffer : buffer.substr(0, end));
}
