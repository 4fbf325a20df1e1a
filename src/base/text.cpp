/*
 * Walks UTF-8 text from front to back with `read_utf8`, and tests, counts, copies or cuts it one
 * step at a time. Each loop moves on by the step's length, which is at least 1 even for invalid
 * bytes, so it ends on any input and cuts fall only between steps. The functions share no state,
 * and those that return text return a fresh string.
 */
#include "base/text.hpp"

bool is_utf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const Utf8Step step = read_utf8(bytes, pos);
        if (!step.valid) return false;
        pos += step.length;
    }
    return true;
}

bool is_white_space(char32_t c) {
    // These two tests settle everything below U+0085, so the switch sees only the sparse higher
    // code points.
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
            // text.size() stands for "nothing found yet", as no character can start there.
            if (begin == text.size()) begin = pos;
            end = pos + step.length;
        }
        pos += step.length;
    }
    // Empty or all-white text leaves begin at text.size() and end at 0; returning here keeps end -
    // begin from wrapping around.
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
        // The new end is tested before it is accepted: "a€€" takes 1 + 3 + 3 bytes, so max_bytes 4
        // keeps "a€" and max_bytes 3 keeps only "a".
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
