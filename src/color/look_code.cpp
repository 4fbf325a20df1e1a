/*
 * Turns a named look into text and back. Encoding clamps the look, writes one byte per field (two
 * for saturation, low byte first), then the name's length, the name and a checksum over all before
 * it. Decoding reads the same layout by fixed offsets, so the two have to change together. Its
 * checks run in an order where each makes the reads after it valid.
 */
#include "color/look_code.hpp"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "base/base64url.hpp"
#include "base/text.hpp"

namespace {
constexpr std::string_view prefix = "BRIVEL-LOOK-";
constexpr std::string_view prefix_small = "brivel-look-";
constexpr std::size_t max_name_bytes = 40;
// The offset of the name-length byte in each version of the record.
constexpr std::size_t header_v1 = 9;
constexpr std::size_t header_v2 = 17;

// Rotates the sum left by one bit before each XOR, so the order of the bytes counts too, which a
// plain XOR would miss. A first byte of 2 turns 0x5A into 0xB4 ^ 2 = 0xB6.
uint8_t checksum(std::span<const uint8_t> bytes) {
    uint8_t sum = 0x5A;
    for (uint8_t b : bytes) sum = static_cast<uint8_t>(((sum << 1) | (sum >> 7)) ^ b);
    return sum;
}

uint8_t u8(int8_t v) { return static_cast<uint8_t>(v); }
int8_t s8(uint8_t b) { return static_cast<int8_t>(b); }

std::unexpected<std::string> fail(std::string_view message) {
    return std::unexpected(std::string(message));
}
}  // namespace

std::string share_encode(std::string_view name, const Look& look) {
    const Look c = clamp_look(look);
    // Broken bytes are replaced before the cut because U+FFFD takes three bytes and can lengthen
    // the name.
    const std::string cut =
        cut_to_bytes(trim_white_space(replace_invalid_utf8(name)), max_name_bytes);

    std::vector<uint8_t> record = {
        2,
        static_cast<uint8_t>(c.saturation & 0xFF),
        static_cast<uint8_t>(c.saturation >> 8),
        c.vibrance.value_or(0),
        u8(c.brightness),
        c.contrast,
        c.red,
        c.green,
        c.blue,
        c.gamma,
        u8(c.temperature),
        u8(c.highlights),
        u8(c.shadows),
        u8(c.blacks),
        u8(c.whites),
        u8(c.shadow_tint),
        u8(c.highlight_tint),
        static_cast<uint8_t>(cut.size()),
    };
    record.insert(record.end(), cut.begin(), cut.end());
    record.push_back(checksum(record));
    return std::string(prefix) + encode_base64url(record);
}

std::expected<NamedLook, std::string> share_decode(std::string_view code) {
    const std::string text = remove_white_space(code);
    const std::string_view start = std::string_view(text).substr(0, prefix.size());
    if (start != prefix && start != prefix_small) return fail(look_code_not_a_code);

    const auto decoded = decode_base64url(std::string_view(text).substr(prefix.size()));
    if (!decoded || decoded->empty()) return fail(look_code_damaged);
    const std::vector<uint8_t>& r = *decoded;

    const uint8_t version = r[0];
    if (version == 0) return fail(look_code_damaged);
    // Refused before the length checks, since a newer record may be laid out differently and would
    // otherwise be called damaged.
    if (version > 2) return fail(look_code_too_new);
    const std::size_t header = version == 1 ? header_v1 : header_v2;

    if (r.size() < header + 2) return fail(look_code_damaged);
    const std::size_t n = r[header];
    // The length has to fit exactly: a version 2 record with a 5-byte name has 17 + 1 + 5 + 1 = 24
    // bytes.
    if (n > max_name_bytes || r.size() != header + n + 2) return fail(look_code_damaged);
    if (checksum(std::span(r).first(r.size() - 1)) != r.back()) return fail(look_code_damaged);

    const std::string name(r.begin() + header + 1, r.begin() + header + 1 + n);
    if (!is_utf8(name)) return fail(look_code_damaged);

    Look look;
    look.saturation = static_cast<uint16_t>(r[1] | (r[2] << 8));
    // The encoder writes 0 for a look without vibrance, so 0 comes back as none.
    if (r[3] != 0) look.vibrance = r[3];
    look.contrast = r[5];
    look.red = r[6];
    look.green = r[7];
    look.blue = r[8];
    if (version == 2) {
        look.brightness = s8(r[4]);
        look.gamma = r[9];
        look.temperature = s8(r[10]);
        look.highlights = s8(r[11]);
        look.shadows = s8(r[12]);
        look.blacks = s8(r[13]);
        look.whites = s8(r[14]);
        look.shadow_tint = s8(r[15]);
        look.highlight_tint = s8(r[16]);
    } else {
        // Version 1 stored twice the brightness; C++ division rounds toward zero as the
        // record's reading requires (-7 gives -3).
        look.brightness = static_cast<int8_t>(std::clamp(s8(r[4]) / 2, -50, 50));
    }

    // A field that clamping would change is out of range; the code is refused rather than silently
    // altered.
    if (!looks_equal(look, clamp_look(look))) return fail(look_code_damaged);
    return NamedLook{name, look};
}
