/*
 * Decodes four-byte registry numbers in either byte order; other sizes and types give none.
 */
#include "system/registry_number.hpp"

std::optional<uint32_t> registry_number(const RegistryValue& value) {
    if (value.data.size() != 4) return std::nullopt;
    const auto byte = [&](int i) { return static_cast<uint32_t>(value.data[static_cast<std::size_t>(i)]); };
    // Bytes 0, 1, 0, 0 make 256 here and 65536 in big-endian order.
    if (value.type == registry_type::dword) return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    if (value.type == registry_type::dword_big_endian) return byte(3) | byte(2) << 8 | byte(1) << 16 | byte(0) << 24;
    return std::nullopt;
}
