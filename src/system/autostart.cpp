#include "system/autostart.hpp"

#include "base/text.hpp"
#include "platform/os_error_text.hpp"
#include "platform/registry_text.hpp"

namespace {
constexpr const char* run_key = R"(Software\Microsoft\Windows\CurrentVersion\Run)";
constexpr const char* value_name = "Brivel Hueloft";
}  // namespace

bool read_autostart_value(Registry& registry) {
    const auto value = registry.read_value(RegistryRoot::current_user, run_key, value_name);
    if (!value) return false;
    return value->type == registry_type::sz || value->type == registry_type::expand_sz ||
           value->type == registry_type::multi_sz;
}

std::expected<bool, std::string> set_autostart(Registry& registry, RegistryWriter& writer, Environment& environment,
                                               bool on) {
    const auto key = writer.create_key(RegistryRoot::current_user, run_key);
    if (!key) return std::unexpected(os_error_sentence(key.error()));
    if (on) {
        const auto path = environment.own_exe_path();
        if (!path) return std::unexpected(os_error_sentence(path.error()));
        // The quoted path, a blank and --tray, as REG_SZ with its closing NUL. The path passes
        // through UTF-8 on its way, so a lone surrogate in it becomes U+FFFD.
        if (auto written = (*key)->set_value(value_name, text_value("\"" + replace_invalid_utf8(*path) + "\" --tray")); !written)
            return std::unexpected(os_error_sentence(written.error()));
    } else {
        // The value may not be there; turning off what is off is no failure.
        (void)(*key)->delete_value(value_name);
    }
    // The key opened for writing stays open until the state is read back.
    return read_autostart_value(registry);
}
