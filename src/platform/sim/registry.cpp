#include "platform/sim/registry.hpp"

#include "platform/utf16.hpp"

namespace {

std::string fold_case(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

}  // namespace

void SimRegistry::set_value(RegistryRoot root, std::string_view key, std::string_view name, RegistryValue value) {
    const std::lock_guard lock(mutex_);
    keys_[{root, fold_case(key)}][fold_case(name)] = std::move(value);
}

std::optional<RegistryValue> SimRegistry::read_value(RegistryRoot root, std::string_view key, std::string_view name) {
    const std::lock_guard lock(mutex_);
    const auto found_key = keys_.find({root, fold_case(key)});
    if (found_key == keys_.end()) return std::nullopt;
    const auto found_value = found_key->second.find(fold_case(name));
    if (found_value == found_key->second.end()) return std::nullopt;
    return found_value->second;
}

RegistryValue dword_value(uint32_t number) {
    return {registry_type::dword,
            {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number >> 16),
             static_cast<uint8_t>(number >> 24)}};
}

RegistryValue text_value(std::string_view utf8) {
    RegistryValue value{registry_type::sz, {}};
    for (const char16_t unit : to_wide_nul(utf8)) {
        value.data.push_back(static_cast<uint8_t>(unit & 0xFF));
        value.data.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return value;
}
