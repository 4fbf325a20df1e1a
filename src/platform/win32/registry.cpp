#include "platform/registry.hpp"

#include <windows.h>

#include "platform/win32/handle.hpp"
#include "platform/win32/wide.hpp"

namespace {

using OwnedKey = Owned<&RegCloseKey>;

HKEY root_key(RegistryRoot root) {
    return root == RegistryRoot::local_machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

REGSAM view_access(RegistryView view) {
    switch (view) {
    case RegistryView::bits32: return KEY_READ | KEY_WOW64_32KEY;
    case RegistryView::bits64: return KEY_READ | KEY_WOW64_64KEY;
    case RegistryView::native: break;
    }
    return KEY_READ;
}

OwnedKey open(HKEY parent, std::string_view path, REGSAM access) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(parent, Wide(path).get(), 0, access, &opened) != ERROR_SUCCESS) return OwnedKey();
    return OwnedKey(opened);
}

class Win32Key : public RegistryKey {
public:
    Win32Key(OwnedKey key, REGSAM access) : key_(std::move(key)), access_(access) {}

    std::vector<std::string> subkey_names() override {
        std::vector<std::string> names;
        // A key name holds at most 255 characters.
        wchar_t name[256];
        for (DWORD index = 0;; ++index) {
            DWORD length = static_cast<DWORD>(std::size(name));
            const LSTATUS status = RegEnumKeyExW(key_.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
            // A name that does not fit is passed over; any other failure ends the listing.
            if (status == ERROR_MORE_DATA) continue;
            if (status != ERROR_SUCCESS) return names;
            names.push_back(utf8_of(name, length));
        }
    }

    std::unique_ptr<RegistryKey> open_subkey(std::string_view name) override {
        OwnedKey sub = open(key_.get(), name, access_);
        if (!sub) return nullptr;
        return std::make_unique<Win32Key>(std::move(sub), access_);
    }

    std::optional<RegistryValue> value(std::string_view name) override {
        const Wide value_name(name);
        // The value may grow between asking for its size and reading it; then ask again.
        DWORD type = 0, size = 0;
        if (RegQueryValueExW(key_.get(), value_name.get(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        RegistryValue value;
        for (;;) {
            value.data.resize(size);
            const LSTATUS status = RegQueryValueExW(key_.get(), value_name.get(), nullptr, &type,
                                                    value.data.empty() ? nullptr : value.data.data(), &size);
            if (status == ERROR_MORE_DATA) continue;
            if (status != ERROR_SUCCESS) return std::nullopt;
            break;
        }
        value.data.resize(size);
        value.type = type;
        return value;
    }

private:
    OwnedKey key_;
    REGSAM access_;
};

class Win32Registry : public Registry {
public:
    std::optional<RegistryValue> read_value(RegistryRoot root, std::string_view key, std::string_view name) override {
        const auto opened = open_key(root, key, RegistryView::native);
        return opened ? opened->value(name) : std::nullopt;
    }

    std::unique_ptr<RegistryKey> open_key(RegistryRoot root, std::string_view key, RegistryView view) override {
        const REGSAM access = view_access(view);
        OwnedKey opened = open(root_key(root), key, access);
        if (!opened) return nullptr;
        return std::make_unique<Win32Key>(std::move(opened), access);
    }
};

}  // namespace

std::expected<std::shared_ptr<Registry>, std::string> make_registry() { return std::make_shared<Win32Registry>(); }
