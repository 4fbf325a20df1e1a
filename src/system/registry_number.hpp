// How the system services read a number from the registry.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/registry.hpp"

// The number of a REG_DWORD (little-endian) or REG_DWORD_BIG_ENDIAN value of exactly four
// bytes; none for any other type or size.
std::optional<uint32_t> registry_number(const RegistryValue& value);
