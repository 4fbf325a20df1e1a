#include "platform/registry.hpp"

#include <windows.h>

#include "platform/win32/handle.hpp"
#include "platform/win32/wide.hpp"

namespace {

using OwnedKey = Owned<&RegCloseKey>;

HKEY root_key(RegistryRoot root) {
    return root == RegistryRoot::local_machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

class Win32Registry : public Registry {
public:
    std::optional<RegistryValue> read_value(RegistryRoot root, std::string_view key, std::string_view name) override {
        HKEY opened = nullptr;
        if (RegOpenKeyExW(root_key(root), Wide(key).get(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return std::nullopt;
        const OwnedKey owned(opened);
        const Wide value_name(name);

        // The value may grow between asking for its size and reading it; then ask again.
        DWORD type = 0, size = 0;
        if (RegQueryValueExW(owned.get(), value_name.get(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        RegistryValue value;
        for (;;) {
            value.data.resize(size);
            const LSTATUS status = RegQueryValueExW(owned.get(), value_name.get(), nullptr, &type,
                                                    value.data.empty() ? nullptr : value.data.data(), &size);
            if (status == ERROR_MORE_DATA) continue;
            if (status != ERROR_SUCCESS) return std::nullopt;
            break;
        }
        value.data.resize(size);
        value.type = type;
        return value;
    }
};

}  // namespace

std::expected<std::shared_ptr<Registry>, std::string> make_registry() { return std::make_shared<Win32Registry>(); }
