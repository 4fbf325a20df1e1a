#include "settings/text.hpp"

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
        if (b < low || b > high) return {U'\uFFFD', length, false};
        scalar = (scalar << 6) | (b & 0x3F);
        ++length;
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

bool is_utf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const Utf8Step step = read_utf8(bytes, pos);
        if (!step.valid) return false;
        pos += step.length;
    }
    return true;
}

bool is_white_space(char32_t c) {
    if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    if (c < 0x85) return false;
    switch (c) {
    case 0x85: case 0xA0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

namespace {
bool white_space_step(const Utf8Step& step) { return step.valid && is_white_space(step.scalar); }
}  // namespace

std::string trim_white_space(std::string_view text) {
    // One forward pass: the start of the first character that is not white space and the
    // end of the last one (so no decoding backwards through possibly broken bytes).
    std::size_t begin = text.size(), end = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Step step = read_utf8(text, pos);
        if (!white_space_step(step)) {
            if (begin == text.size()) begin = pos;
            end = pos + step.length;
        }
        pos += step.length;
    }
    if (begin >= end) return {};
    return std::string(text.substr(begin, end - begin));
}

std::string remove_white_space(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Step step = read_utf8(text, pos);
        if (!white_space_step(step)) out.append(text.substr(pos, step.length));
        pos += step.length;
    }
    return out;
}

std::size_t count_scalars(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) pos += read_utf8(text, pos).length;
    return count;
}

std::string cut_chars(std::string_view text, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t taken = 0; taken < n && pos < text.size(); ++taken)
        pos += read_utf8(text, pos).length;
    return std::string(text.substr(0, pos));
}

std::string cut_to_bytes(std::string_view text, std::size_t max_bytes) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t next = pos + read_utf8(text, pos).length;
        if (next > max_bytes) break;
        pos = next;
    }
    return std::string(text.substr(0, pos));
}

std::string replace_invalid_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Step step = read_utf8(text, pos);
        if (step.valid)
            out.append(text.substr(pos, step.length));
        else
            append_utf8(out, U'\uFFFD');
        pos += step.length;
    }
    return out;
}
