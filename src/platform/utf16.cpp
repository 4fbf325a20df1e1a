#include "platform/utf16.hpp"

#include <cstdint>

namespace {
constexpr char32_t replacement = U'\uFFFD';

// The scalar at `pos` and its byte length; for ill-formed input U+FFFD and the length of
// the maximal ill-formed subpart (the Unicode Standard's Table 3-7 ranges). The platform
// room uses nothing of the core, so this small decoder is its own.
char32_t next_scalar(std::string_view s, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t lead = byte(pos++);
    if (lead < 0x80) return lead;
    int trail;
    char32_t c;
    uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        c = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return replacement;
    }
    for (int k = 0; k < trail; ++k) {
        if (pos >= s.size() || byte(pos) < low || byte(pos) > high) return replacement;
        c = (c << 6) | (byte(pos++) & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return c;
}

void append_utf8(std::string& out, char32_t c) {
    auto put = [&](uint32_t b) { out.push_back(static_cast<char>(b)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

bool is_high(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_low(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
}  // namespace

std::u16string to_wide_nul(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size() + 1);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = next_scalar(utf8, pos);
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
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
