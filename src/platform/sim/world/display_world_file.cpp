/*
 * Reads a display's modes, monitors and scripted refusals from its JSON into a SimDisplayModes.
 * Each small reader starts from its type's defaults and overwrites only the members that are
 * given, and `where` grows on the way down, so a fault can name a place such as
 * "displays[0].modes[2].hz". Faults stay in the WorldReader that the caller passes in: nothing
 * here returns them, so the caller must look at r.fault() before it uses `modes`.
 */
#include "platform/sim/world/display_world_file.hpp"

namespace {
using nlohmann::json;

SimMode mode(WorldReader& r, const json& value, const std::string& where) {
    SimMode m;
    if (!r.object(value, where, {"width", "height", "bits", "hz"})) return m;
    // "bits" is not in this list because it may be left out, in which case SimMode's own default
    // stands. A missing member is noted without ending the reading, so the lookups below test for
    // each one again.
    for (const char* key : {"width", "height", "hz"})
        if (!value.contains(key)) r.fail(where, std::string("needs a \"") + key + "\"");
    if (value.contains("width")) m.width = r.level(value["width"], where + ".width");
    if (value.contains("height")) m.height = r.level(value["height"], where + ".height");
    if (value.contains("bits")) m.bits = r.level(value["bits"], where + ".bits");
    if (value.contains("hz")) m.hz = r.level(value["hz"], where + ".hz");
    return m;
}

std::optional<SimHdr> hdr(WorldReader& r, const json& value, const std::string& where) {
    // A null gives a monitor without any HDR state, while an empty object gives one with SimHdr's
    // defaults. If "hdr" is left out altogether, this reader is not called and the monitor keeps
    // its own default.
    if (value.is_null()) return std::nullopt;
    SimHdr h;
    if (!r.object(value, where, {"supported", "enabled", "forcedOff"})) return h;
    if (value.contains("supported")) h.supported = r.boolean(value["supported"], where + ".supported");
    if (value.contains("enabled")) h.enabled = r.boolean(value["enabled"], where + ".enabled");
    if (value.contains("forcedOff")) h.forced_off = r.boolean(value["forcedOff"], where + ".forcedOff");
    return h;
}

SimDisplayMonitor monitor(WorldReader& r, const json& value, const std::string& where) {
    SimDisplayMonitor m;
    if (!r.object(value, where, {"name", "hdr", "newerQueries", "hdrSwitch", "colorSwitch"})) return m;
    if (value.contains("name")) m.friendly_name = r.text(value["name"], where + ".name");
    if (value.contains("hdr")) m.hdr = hdr(r, value["hdr"], where + ".hdr");
    if (value.contains("newerQueries")) m.newer_queries = r.boolean(value["newerQueries"], where + ".newerQueries");
    if (value.contains("hdrSwitch")) m.hdr_switch = r.status(value["hdrSwitch"], where + ".hdrSwitch");
    if (value.contains("colorSwitch")) m.color_switch = r.status(value["colorSwitch"], where + ".colorSwitch");
    return m;
}

SimModeRefusal refusal(WorldReader& r, const json& value, const std::string& where) {
    SimModeRefusal refuse;
    if (!r.object(value, where, {"width", "height", "hz", "test", "change"})) return refuse;
    // The two tests are equal when both members are there or both are missing, so this one
    // comparison refuses both cases: a refusal answers either the test of a mode or the change to
    // it.
    if (value.contains("test") == value.contains("change")) r.fail(where, "needs either \"test\" or \"change\"");
    // Width, height and rate are each optional; one that is left out keeps SimModeRefusal's
    // default.
    if (value.contains("width")) refuse.width = r.level(value["width"], where + ".width");
    if (value.contains("height")) refuse.height = r.level(value["height"], where + ".height");
    if (value.contains("hz")) refuse.hz = r.level(value["hz"], where + ".hz");
    if (value.contains("test")) refuse.test = r.status(value["test"], where + ".test");
    if (value.contains("change")) refuse.change = r.status(value["change"], where + ".change");
    return refuse;
}

// The array's elements, each read by `read`, in place of what `out` held.
template <class T, class Read>
void list(WorldReader& r, const json& value, const std::string& where, std::vector<T>& out, Read read) {
    if (!r.array(value, where)) return;
    // Cleared only once the value is known to be an array, so a wrong value leaves the defaults in
    // place, while an empty array leaves the list empty.
    out.clear();
    for (std::size_t i = 0; i < value.size(); ++i)
        out.push_back(read(r, value[i], where + "[" + std::to_string(i) + "]"));
}
}  // namespace

// Members that are absent leave `modes` as the caller filled it, so defaults have to be set before
// the call. After a fault, `modes` may be partly overwritten.
void read_display_modes(WorldReader& r, const json& display, const std::string& where, SimDisplayModes& modes) {
    if (display.contains("description"))
        modes.description = r.text(display["description"], where + ".description");
    // Each key is paired with a pointer to the flag it sets, so the four switches share one loop.
    // std::pair takes the names as const char*, which gives all the pairs one type despite the
    // names' different lengths.
    for (auto [key, flag] : {std::pair{"attached", &modes.attached}, std::pair{"primary", &modes.primary},
                             std::pair{"stretch", &modes.stretch}, std::pair{"currentReadable", &modes.current_readable}})
        if (display.contains(key)) *flag = r.boolean(display[key], where + "." + key);
    if (display.contains("modes")) list(r, display["modes"], where + ".modes", modes.modes, mode);
    // Sets the current mode alone: it is neither added to the "modes" list nor looked up in it
    // here.
    if (display.contains("mode")) modes.current = mode(r, display["mode"], where + ".mode");
    if (display.contains("monitors")) list(r, display["monitors"], where + ".monitors", modes.monitors, monitor);
    if (display.contains("refuse")) list(r, display["refuse"], where + ".refuse", modes.refusals, refusal);
}
