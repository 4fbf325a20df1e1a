// A registry in memory that a test or the world file fills in. Key paths and value names
// are matched as Windows matches them, without regard to the case of ASCII letters.
//
// Like 64-bit Windows it has two views, the 64-bit one (which the native view is) and the
// 32-bit one; a value given without a view is in both. A key exists when a value is given
// in it or in a key below it, and it keeps the spelling of the first value that made it.
// Subkeys are listed in the order of their names, letter case aside, as Windows lists them.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "base/guarded.hpp"
#include "platform/registry.hpp"
#include "platform/registry_text.hpp"
#include "platform/registry_writer.hpp"

class SimRegistry : public Registry, public RegistryWriter {
public:
    SimRegistry();

    // Puts the value in place of one of the same name, making the key and the keys above it
    // where they are missing. Without a view the value goes into both.
    void set_value(RegistryRoot root, std::string_view key, std::string_view name, RegistryValue value,
                   std::optional<RegistryView> view = std::nullopt);

    std::optional<RegistryValue> read_value(RegistryRoot root, std::string_view key, std::string_view name) override;
    std::unique_ptr<RegistryKey> open_key(RegistryRoot root, std::string_view key, RegistryView view) override;

    // Writing goes to the native view. From `refuse_writes` on, opening a key for writing
    // fails with that Windows error (5: access denied).
    std::expected<std::unique_ptr<WritableRegistryKey>, uint32_t> create_key(RegistryRoot root,
                                                                            std::string_view key) override;
    void refuse_writes(uint32_t error);

    struct NamedValue {
        std::string name;  // as first spelled
        RegistryValue value;
    };
    struct Key {
        std::string name;                          // its own name, as first spelled
        std::map<std::string, NamedValue> values;  // by folded value name
    };
    // Root, whether the 32-bit view, and the folded path.
    using Place = std::tuple<RegistryRoot, bool, std::string>;
    struct Tree {
        std::map<Place, Key> keys;
        std::optional<uint32_t> write_error;
        std::function<void(const Tree&)> watcher;
    };

    // `watcher` sees the whole registry now and after every change of a value from here on,
    // in order. It runs under the registry's lock, so it must not call the registry.
    void watch(std::function<void(const Tree&)> watcher);

private:
    std::shared_ptr<Guarded<Tree>> tree_;  // shared with the keys opened from it
};

// The value form a test writes most beside a text (text_value): a REG_DWORD.
RegistryValue dword_value(uint32_t number);
