/*
 * Turns the world file's JSON into a filled registry, or into one message that says where and what
 * is wrong. Each entry goes through add_entry, which checks the members in a fixed order, builds
 * the data from either a natural value or raw bytes, and stores it only when everything has
 * passed. The helpers return their faults as text without a position; read_registry_world puts the
 * entry's index in front. Reading stops at the first fault, and the registry filled so far is
 * dropped.
 */
#include "platform/sim/registry_world.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>

namespace {
using nlohmann::json;
using Fault = std::unexpected<std::string>;

struct TypeName {
    std::string_view name;
    uint32_t type;
};
// Names are matched exactly, case included, and a type left out of this table cannot be given in a
// world file.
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
        // For 0x01020304 in 4 bytes the big-endian shifts are 24, 16, 8, 0, giving 01 02 03 04;
        // the little-endian ones run 0, 8, 16, 24 and give 04 03 02 01.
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
        // The limit of 4294967295 guarantees that the four bytes appended below lose nothing.
        auto number = whole_number(value, std::numeric_limits<uint32_t>::max());
        if (!number) return Fault(number.error());
        append_number(data, *number, 4, type == registry_type::dword_big_endian);
        return data;
    }
    case registry_type::qword: {
        auto number = whole_number(value, std::numeric_limits<uint64_t>::max());
        if (!number) return Fault(number.error());
        append_number(data, *number, 8, false);
        return data;
    }
    case registry_type::sz:
    case registry_type::expand_sz:
        if (!value.is_string()) return Fault("\"value\" needs a string");
        // Only the bytes are taken from text_value; the type stored in the end is the one the
        // entry names, so REG_EXPAND_SZ is kept.
        return text_value(value.get<std::string>()).data;
    default:
        // REG_BINARY and REG_MULTI_SZ end here, as they can be given only as raw bytes.
        return Fault("\"value\" has no form for this type: give \"bytes\"");
    }
}

std::expected<std::vector<uint8_t>, std::string> raw_data(const json& bytes) {
    if (!bytes.is_array()) return Fault("\"bytes\" needs an array");
    // The bytes are not checked against the type, so a world can hold data of an odd length, such
    // as a REG_DWORD of three bytes.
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
    // Unknown members are refused so that a misspelled optional one, such as veiw, is reported and
    // not silently ignored.
    for (const auto& [key, member] : entry.items())
        if (std::ranges::find(known, key) == known.end()) return Fault("has no member \"" + key + "\"");

    auto root_name = text_member(entry, "root");
    if (!root_name) return Fault(root_name.error());
    if (*root_name != "HKLM" && *root_name != "HKCU") return Fault("\"root\" needs \"HKLM\" or \"HKCU\"");
    auto key = text_member(entry, "key");
    if (!key) return Fault(key.error());
    auto name = text_member(entry, "name");
    if (!name) return Fault(name.error());
    auto type_name = text_member(entry, "type");
    if (!type_name) return Fault(type_name.error());
    const auto type = std::ranges::find(type_names, *type_name, &TypeName::name);
    if (type == type_names.end()) return Fault("\"type\" names no registry type: \"" + *type_name + "\"");

    const bool has_value = entry.contains("value"), has_bytes = entry.contains("bytes");
    // Equal flags mean that both or neither were given, and each is a fault.
    if (has_value == has_bytes) return Fault("needs either \"value\" or \"bytes\"");
    // Indexing a const JSON object needs the member to exist, which the check above has made sure
    // of.
    auto data = has_value ? natural_data(type->type, entry["value"]) : raw_data(entry["bytes"]);
    if (!data) return Fault(data.error());

    // Left empty when the entry has no view, which makes set_value write to both views.
    std::optional<RegistryView> view;
    if (entry.contains("view")) {
        auto view_name = text_member(entry, "view");
        if (!view_name || (*view_name != "32" && *view_name != "64")) return Fault("\"view\" needs \"32\" or \"64\"");
        view = *view_name == "32" ? RegistryView::bits32 : RegistryView::bits64;
    }

    // Entries are stored in file order, so a later one for the same root, key, name and view
    // replaces the data of an earlier one.
    registry.set_value(*root_name == "HKLM" ? RegistryRoot::local_machine : RegistryRoot::current_user, *key, *name,
                       RegistryValue{type->type, std::move(*data)}, view);
    return {};
}

}  // namespace

std::expected<std::shared_ptr<SimRegistry>, std::string> read_registry_world(std::string_view world_text) {
    // The false turns off exceptions: broken text comes back as a discarded value, which has to be
    // tested before any other use.
    const json world = json::parse(world_text, nullptr, false);
    if (world.is_discarded()) return Fault("is not JSON");
    auto registry = std::make_shared<SimRegistry>();
    if (!world.is_object() || !world.contains("registry")) return registry;
    const json& entries = world["registry"];
    if (!entries.is_array()) return Fault("registry: needs an array");
    // A bad second entry is reported with the prefix registry[1], as counting starts at 0.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (auto added = add_entry(*registry, entries[i]); !added)
            return Fault("registry[" + std::to_string(i) + "]: " + added.error());
    return registry;
}
