// The registry's writing side: a key opened for writing (made when it is missing), and the
// values set in it or deleted from it. Every failure is Windows' error code.
#pragma once
#include <cstdint>
#include <expected>
#include <memory>
#include <string_view>

#include "platform/registry.hpp"

class WritableRegistryKey {
public:
    virtual ~WritableRegistryKey() = default;  // closes the key
    // Puts the value in place of one of the same name, whatever its type.
    virtual std::expected<void, uint32_t> set_value(std::string_view name, const RegistryValue& value) = 0;
    virtual std::expected<void, uint32_t> delete_value(std::string_view name) = 0;
};

class RegistryWriter {
public:
    virtual ~RegistryWriter() = default;
    virtual std::expected<std::unique_ptr<WritableRegistryKey>, uint32_t> create_key(RegistryRoot root,
                                                                                    std::string_view key) = 0;
};

// The writing side of the registry that `reader` reads: Windows' own, or the simulated
// registry itself, so that what is written is read back.
std::shared_ptr<RegistryWriter> make_registry_writer(const std::shared_ptr<Registry>& reader);
