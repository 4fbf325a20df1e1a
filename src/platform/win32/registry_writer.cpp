#include "platform/registry_writer.hpp"

#include <windows.h>

#include "platform/win32/handle.hpp"
#include "platform/win32/wide.hpp"

namespace {

class Win32WritableKey : public WritableRegistryKey {
public:
    explicit Win32WritableKey(HKEY key) : key_(key) {}

    std::expected<void, uint32_t> set_value(std::string_view name, const RegistryValue& value) override {
        const LSTATUS status = RegSetValueExW(key_.get(), Wide(name).get(), 0, value.type, value.data.data(),
                                              static_cast<DWORD>(value.data.size()));
        if (status != ERROR_SUCCESS) return std::unexpected(static_cast<uint32_t>(status));
        return {};
    }

    std::expected<void, uint32_t> delete_value(std::string_view name) override {
        const LSTATUS status = RegDeleteValueW(key_.get(), Wide(name).get());
        if (status != ERROR_SUCCESS) return std::unexpected(static_cast<uint32_t>(status));
        return {};
    }

private:
    Owned<&RegCloseKey> key_;
};

class Win32RegistryWriter : public RegistryWriter {
public:
    std::expected<std::unique_ptr<WritableRegistryKey>, uint32_t> create_key(RegistryRoot root,
                                                                            std::string_view key) override {
        HKEY created = nullptr;
        const LSTATUS status =
            RegCreateKeyExW(root == RegistryRoot::local_machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
                            Wide(key).get(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &created,
                            nullptr);
        if (status != ERROR_SUCCESS) return std::unexpected(static_cast<uint32_t>(status));
        return std::make_unique<Win32WritableKey>(created);
    }
};

}  // namespace

std::shared_ptr<RegistryWriter> make_registry_writer(const std::shared_ptr<Registry>&) {
    return std::make_shared<Win32RegistryWriter>();
}
