// A registry in memory that a test or the world file fills in. Key paths and value names
// are matched as Windows matches them, without regard to the case of ASCII letters.
#pragma once
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/registry.hpp"

class SimRegistry : public Registry {
public:
    // Puts the value in place of one of the same name, making the key if it is missing.
    void set_value(RegistryRoot root, std::string_view key, std::string_view name, RegistryValue value);

    std::optional<RegistryValue> read_value(RegistryRoot root, std::string_view key, std::string_view name) override;

private:
    using Place = std::pair<RegistryRoot, std::string>;  // root and folded key path

    std::mutex mutex_;
    std::map<Place, std::map<std::string, RegistryValue>> keys_;  // by folded value name
};

// The value forms a test writes most: a REG_DWORD, and a text as REG_SZ (NUL-terminated).
RegistryValue dword_value(uint32_t number);
RegistryValue text_value(std::string_view utf8);
