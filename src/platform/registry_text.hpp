// A text as the registry keeps a REG_SZ value.
#pragma once
#include <string_view>

#include "platform/registry.hpp"

// REG_SZ data: the text as UTF-16, little-endian, with its closing NUL unit; ill-formed
// UTF-8 becomes U+FFFD.
RegistryValue text_value(std::string_view utf8);
