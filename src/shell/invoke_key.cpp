#include "shell/invoke_key.hpp"

#include <array>

#include "platform/random_source.hpp"

std::string base85_encode(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view alphabet =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
    std::string out;
    out.reserve(bytes.size() / 4 * 5);
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < 4; ++k) value = value << 8 | bytes[i + k];
        std::array<char, 5> group;
        for (std::size_t k = 5; k-- > 0; value /= 85) group[k] = alphabet[value % 85];
        out.append(group.data(), group.size());
    }
    return out;
}

std::string make_invoke_key() {
    std::array<std::uint8_t, 16> bytes;
    if (!make_random_source()->fill(bytes)) return {};
    return base85_encode(bytes);
}

bool same_key(std::string_view given, std::string_view key) {
    // The key's length is no secret (always 20), so only its characters are compared blindly.
    if (given.size() != key.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < key.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ key[i]);
    return difference == 0;
}
