#include "platform/sim/world/registry_world.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/try.hpp"
#include "base/utf16.hpp"

namespace {
using nlohmann::json;
using Fault = std::unexpected<std::string>;

struct TypeName {
    std::string_view name;
    uint32_t type;
};
constexpr std::array<TypeName, 7> type_names{{
    {"REG_SZ", registry_type::sz},
    {"REG_EXPAND_SZ", registry_type::expand_sz},
    {"REG_BINARY", registry_type::binary},
    {"REG_DWORD", registry_type::dword},
    {"REG_DWORD_BIG_ENDIAN", registry_type::dword_big_endian},
    {"REG_MULTI_SZ", registry_type::multi_sz},
    {"REG_QWORD", registry_type::qword},
}};

std::expected<std::string, std::string> text_member(const json& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end()) return Fault(std::string("needs a \"") + key + "\"");
    if (!found->is_string()) return Fault(std::string("\"") + key + "\" needs a string");
    return found->get<std::string>();
}

std::expected<uint64_t, std::string> whole_number(const json& value, uint64_t high) {
    // The parser keeps every integer from 0 up as unsigned; a negative one is not.
    if (!value.is_number_unsigned() || value.get<uint64_t>() > high)
        return Fault("\"value\" needs a whole number from 0 to " + std::to_string(high));
    return value.get<uint64_t>();
}

void append_number(std::vector<uint8_t>& data, uint64_t number, int bytes, bool big_endian) {
    for (int i = 0; i < bytes; ++i) {
        const int shift = 8 * (big_endian ? bytes - 1 - i : i);
        data.push_back(static_cast<uint8_t>(number >> shift));
    }
}

// The bytes Windows would hold for a value written in its natural form.
std::expected<std::vector<uint8_t>, std::string> natural_data(uint32_t type, const json& value) {
    std::vector<uint8_t> data;
    switch (type) {
    case registry_type::dword:
    case registry_type::dword_big_endian: {
        const uint64_t number = TRY(whole_number(value, std::numeric_limits<uint32_t>::max()));
        append_number(data, number, 4, type == registry_type::dword_big_endian);
        return data;
    }
    case registry_type::qword: {
        const uint64_t number = TRY(whole_number(value, std::numeric_limits<uint64_t>::max()));
        append_number(data, number, 8, false);
        return data;
    }
    case registry_type::sz:
    case registry_type::expand_sz:
        if (!value.is_string()) return Fault("\"value\" needs a string");
        return text_value(value.get<std::string>()).data;
    default:
        return Fault("\"value\" has no form for this type: give \"bytes\"");
    }
}

std::expected<std::vector<uint8_t>, std::string> raw_data(const json& bytes) {
    if (!bytes.is_array()) return Fault("\"bytes\" needs an array");
    std::vector<uint8_t> data;
    for (const json& byte : bytes) {
        if (!byte.is_number_unsigned() || byte.get<uint64_t>() > 255)
            return Fault("\"bytes\" needs whole numbers from 0 to 255");
        data.push_back(static_cast<uint8_t>(byte.get<uint64_t>()));
    }
    return data;
}

std::expected<void, std::string> add_entry(SimRegistry& registry, const json& entry) {
    if (!entry.is_object()) return Fault("needs an object");
    constexpr std::array<std::string_view, 7> known{"root", "key", "name", "type", "value", "bytes", "view"};
    for (const auto& [key, member] : entry.items())
        if (std::ranges::find(known, key) == known.end()) return Fault("has no member \"" + key + "\"");

    const std::string root_name = TRY(text_member(entry, "root"));
    if (root_name != "HKLM" && root_name != "HKCU") return Fault("\"root\" needs \"HKLM\" or \"HKCU\"");
    const std::string key = TRY(text_member(entry, "key"));
    const std::string name = TRY(text_member(entry, "name"));
    const std::string type_name = TRY(text_member(entry, "type"));
    const auto type = std::ranges::find(type_names, type_name, &TypeName::name);
    if (type == type_names.end()) return Fault("\"type\" names no registry type: \"" + type_name + "\"");

    const bool has_value = entry.contains("value"), has_bytes = entry.contains("bytes");
    if (has_value == has_bytes) return Fault("needs either \"value\" or \"bytes\"");
    std::vector<uint8_t> data = TRY(has_value ? natural_data(type->type, entry["value"]) : raw_data(entry["bytes"]));

    std::optional<RegistryView> view;
    if (entry.contains("view")) {
        auto view_name = text_member(entry, "view");
        if (!view_name || (*view_name != "32" && *view_name != "64")) return Fault("\"view\" needs \"32\" or \"64\"");
        view = *view_name == "32" ? RegistryView::bits32 : RegistryView::bits64;
    }

    registry.set_value(root_name == "HKLM" ? RegistryRoot::local_machine : RegistryRoot::current_user, key, name,
                       RegistryValue{type->type, std::move(data)}, view);
    return {};
}

// The value's data as the world file gives it: in its natural form where that form makes
// the very same bytes, else as bytes.
std::pair<const char*, json> written_data(const RegistryValue& value) {
    const std::vector<uint8_t>& bytes = value.data;
    json natural;
    if (value.type == registry_type::sz || value.type == registry_type::expand_sz) {
        std::u16string units;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) units.push_back(char16_t(bytes[i] | bytes[i + 1] << 8));
        if (!units.empty() && units.back() == 0) units.pop_back();
        natural = from_wide(units);
    } else if (bytes.size() == 4 || bytes.size() == 8) {
        uint64_t number = 0;
        const bool big_endian = value.type == registry_type::dword_big_endian;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            number |= uint64_t{bytes[big_endian ? i : bytes.size() - 1 - i]} << (8 * (bytes.size() - 1 - i));
        natural = number;
    }
    if (const auto same = natural_data(value.type, natural); same && *same == bytes) return {"value", natural};
    return {"bytes", bytes};
}

const char* root_name(RegistryRoot root) { return root == RegistryRoot::local_machine ? "HKLM" : "HKCU"; }

// The key's path as first spelled, one name after the other.
std::string spelled_path(const SimRegistry::Tree& tree, const SimRegistry::Place& place) {
    const auto& [root, bits32, folded] = place;
    std::string spelled;
    for (std::size_t end = folded.find('\\');; end = folded.find('\\', end + 1)) {
        const auto& key = tree.keys.at({root, bits32, folded.substr(0, end)});
        spelled += (spelled.empty() ? "" : "\\") + key.name;
        if (end == std::string::npos) return spelled;
    }
}

// The value of the same name in the same key of the other view, if there is one.
const RegistryValue* in_other_view(const SimRegistry::Tree& tree, const SimRegistry::Place& place,
                                   const std::string& folded_name) {
    const auto& [root, bits32, folded] = place;
    const auto key = tree.keys.find({root, !bits32, folded});
    if (key == tree.keys.end()) return nullptr;
    const auto found = key->second.values.find(folded_name);
    return found == key->second.values.end() ? nullptr : &found->second.value;
}

}  // namespace

std::expected<std::shared_ptr<SimRegistry>, std::string> read_registry_world(const json& world) {
    auto registry = std::make_shared<SimRegistry>();
    if (!world.contains("registry")) return registry;
    const json& entries = world["registry"];
    if (!entries.is_array()) return Fault("registry: needs an array");
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (auto added = add_entry(*registry, entries[i]); !added)
            return Fault("registry[" + std::to_string(i) + "]: " + added.error());
    return registry;
}

std::string registry_world_text(const SimRegistry::Tree& tree) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const auto& [place, key] : tree.keys) {
        const auto& [root, bits32, folded] = place;
        for (const auto& [folded_name, named] : key.values) {
            const RegistryValue* other = in_other_view(tree, place, folded_name);
            const bool in_both = other && *other == named.value;
            // A value in both views is written once, without one.
            if (in_both && bits32) continue;
            const auto type = std::ranges::find(type_names, named.value.type, &TypeName::type);
            const json type_name = type == type_names.end() ? json(named.value.type) : json(std::string(type->name));
            const auto [form, data] = written_data(named.value);
            nlohmann::ordered_json entry = {{"root", root_name(root)},
                                            {"key", spelled_path(tree, place)},
                                            {"name", named.name},
                                            {"type", type_name},
                                            {form, data}};
            if (!in_both) entry["view"] = bits32 ? "32" : "64";
            entries.push_back(std::move(entry));
        }
    }
    return nlohmann::ordered_json{{"registry", entries}}.dump();
}
