/*
 * Decodes and encodes single scalar values with bit arithmetic, keeping no state between calls.
 * `read_utf8` takes the sequence length and the second byte's range from the lead byte, then
 * shifts in six bits per trailing byte; `append_utf8` splits a value up the other way.
 */
#include "base/utf8.hpp"

Utf8Step read_utf8(std::string_view text, std::size_t pos) {
    auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(pos);
    if (lead < 0x80) return {lead, 1, true};

    // The well-formed sequences of the Unicode Standard (Table 3-7): the second byte's
    // range depends on the lead byte, which is what rules out overlong forms, surrogates
    // and code points above U+10FFFF.
    int trail;
    char32_t scalar;
    uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
        scalar = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        scalar = lead & 0x0F;
        // After E0, 80..9F would spell values below U+0800 in overlong form; after ED, A0..BF
        // would spell surrogates.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        scalar = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {U'\uFFFD', 1, false};
    }

    uint8_t length = 1;
    for (int k = 0; k < trail; ++k) {
        if (pos + length >= text.size()) return {U'\uFFFD', length, false};
        const uint8_t b = byte(pos + length);
        // The offending byte is not counted, so the caller's next step starts on it: E2 82 41
        // gives an invalid step of length 2, then 'A'.
        if (b < low || b > high) return {U'\uFFFD', length, false};
        scalar = (scalar << 6) | (b & 0x3F);
        ++length;
        // Only the second byte has a narrowed range; later ones take the full 80..BF.
        low = 0x80;
        high = 0xBF;
    }
    return {scalar, length, true};
}

void append_utf8(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = U'\uFFFD';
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
