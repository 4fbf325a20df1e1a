#include "platform/sim/world/display_world_file.hpp"

#include <algorithm>
#include <limits>

namespace {
using nlohmann::json;
using Fault = std::optional<WorldFault>;

Fault fault(std::string where, std::string what) { return WorldFault{std::move(where), std::move(what)}; }

Fault only_members(const json& value, const std::string& where, std::initializer_list<std::string_view> known) {
    if (!value.is_object()) return fault(where, "needs an object");
    for (const auto& [key, member] : value.items())
        if (std::ranges::find(known, key) == known.end()) return fault(where, "has no member \"" + key + "\"");
    return std::nullopt;
}

template <class Int> Fault read_int(const json& value, const std::string& where, Int& out) {
    using Limits = std::numeric_limits<Int>;
    const std::string range =
        "needs a whole number from " + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max());
    if (!value.is_number_integer()) return fault(where, range);
    if (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t{Limits::max()}
                                   : value.get<int64_t>() < int64_t{Limits::min()} ||
                                         value.get<int64_t>() > int64_t{Limits::max()})
        return fault(where, range);
    out = value.get<Int>();
    return std::nullopt;
}

Fault read_bool(const json& value, const std::string& where, bool& out) {
    if (!value.is_boolean()) return fault(where, "needs true or false");
    out = value.get<bool>();
    return std::nullopt;
}

Fault read_text(const json& value, const std::string& where, std::string& out) {
    if (!value.is_string()) return fault(where, "needs a string");
    out = value.get<std::string>();
    return std::nullopt;
}

// Reads the member `key` of `object` when it is there.
template <class Read, class Out>
Fault optional_member(const json& object, const char* key, const std::string& where, Out& out, Read read) {
    if (!object.contains(key)) return std::nullopt;
    return read(object[key], where + "." + key, out);
}

Fault read_mode(const json& value, const std::string& where, SimMode& mode) {
    if (auto f = only_members(value, where, {"width", "height", "bits", "hz"})) return f;
    for (const char* key : {"width", "height", "hz"})
        if (!value.contains(key)) return fault(where, std::string("needs a \"") + key + "\"");
    if (auto f = optional_member(value, "width", where, mode.width, read_int<uint32_t>)) return f;
    if (auto f = optional_member(value, "height", where, mode.height, read_int<uint32_t>)) return f;
    if (auto f = optional_member(value, "bits", where, mode.bits, read_int<uint32_t>)) return f;
    return optional_member(value, "hz", where, mode.hz, read_int<uint32_t>);
}

template <class T, class Read> Fault read_list(const json& value, const std::string& where, std::vector<T>& out, Read read) {
    if (!value.is_array()) return fault(where, "needs an array");
    out.clear();
    for (std::size_t i = 0; i < value.size(); ++i)
        if (auto f = read(value[i], where + "[" + std::to_string(i) + "]", out.emplace_back())) return f;
    return std::nullopt;
}

Fault read_hdr(const json& value, const std::string& where, std::optional<SimHdr>& out) {
    if (value.is_null()) {
        out.reset();
        return std::nullopt;
    }
    SimHdr hdr;
    if (auto f = only_members(value, where, {"supported", "enabled", "forcedOff"})) return f;
    if (auto f = optional_member(value, "supported", where, hdr.supported, read_bool)) return f;
    if (auto f = optional_member(value, "enabled", where, hdr.enabled, read_bool)) return f;
    if (auto f = optional_member(value, "forcedOff", where, hdr.forced_off, read_bool)) return f;
    out = hdr;
    return std::nullopt;
}

Fault read_monitor(const json& value, const std::string& where, SimDisplayMonitor& monitor) {
    if (auto f = only_members(value, where, {"name", "hdr", "newerQueries", "hdrSwitch", "colorSwitch"})) return f;
    if (auto f = optional_member(value, "name", where, monitor.friendly_name, read_text)) return f;
    if (auto f = optional_member(value, "hdr", where, monitor.hdr, read_hdr)) return f;
    if (auto f = optional_member(value, "newerQueries", where, monitor.newer_queries, read_bool)) return f;
    if (auto f = optional_member(value, "hdrSwitch", where, monitor.hdr_switch, read_int<int32_t>)) return f;
    return optional_member(value, "colorSwitch", where, monitor.color_switch, read_int<int32_t>);
}

Fault read_match(const json& value, const std::string& where, std::optional<uint32_t>& out) {
    uint32_t number = 0;
    if (auto f = read_int(value, where, number)) return f;
    out = number;
    return std::nullopt;
}

Fault read_refusal(const json& value, const std::string& where, SimModeRefusal& refusal) {
    if (auto f = only_members(value, where, {"width", "height", "hz", "test", "change"})) return f;
    if (value.contains("test") == value.contains("change"))
        return fault(where, "needs either \"test\" or \"change\"");
    if (auto f = optional_member(value, "width", where, refusal.width, read_match)) return f;
    if (auto f = optional_member(value, "height", where, refusal.height, read_match)) return f;
    if (auto f = optional_member(value, "hz", where, refusal.hz, read_match)) return f;
    if (auto f = optional_member(value, "test", where, refusal.test, read_int<int32_t>)) return f;
    return optional_member(value, "change", where, refusal.change, read_int<int32_t>);
}

Fault read_current(const json& value, const std::string& where, std::optional<SimMode>& out) {
    SimMode mode;
    if (auto f = read_mode(value, where, mode)) return f;
    out = mode;
    return std::nullopt;
}
}  // namespace

std::optional<WorldFault> read_display_modes(const json& display, SimDisplayModes& modes) {
    // Members are named from the display on.
    if (display.contains("description"))
        if (auto f = read_text(display["description"], "description", modes.description)) return f;
    for (auto [key, flag] : {std::pair{"attached", &modes.attached}, std::pair{"primary", &modes.primary},
                             std::pair{"stretch", &modes.stretch}, std::pair{"currentReadable", &modes.current_readable}})
        if (display.contains(key))
            if (auto f = read_bool(display[key], key, *flag)) return f;
    if (display.contains("modes"))
        if (auto f = read_list(display["modes"], "modes", modes.modes, read_mode)) return f;
    if (display.contains("mode"))
        if (auto f = read_current(display["mode"], "mode", modes.current)) return f;
    if (display.contains("monitors"))
        if (auto f = read_list(display["monitors"], "monitors", modes.monitors, read_monitor)) return f;
    if (display.contains("refuse"))
        if (auto f = read_list(display["refuse"], "refuse", modes.refusals, read_refusal)) return f;
    return std::nullopt;
}
