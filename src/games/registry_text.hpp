// How the installed-games scan reads a text from the registry.
#pragma once
#include <optional>
#include <string>

#include "platform/registry.hpp"

// The text of a REG_SZ, REG_EXPAND_SZ (not expanded) or REG_MULTI_SZ value as UTF-8:
// invalid UTF-16 replaced by U+FFFD, trailing NULs removed, and the NULs between the
// strings of a REG_MULTI_SZ turned into line feeds. None for any other type.
std::optional<std::string> registry_text(const RegistryValue& value);

// The key's value `name` read as a text; none when it is missing or no text.
std::optional<std::string> registry_text(RegistryKey& key, std::string_view name);
