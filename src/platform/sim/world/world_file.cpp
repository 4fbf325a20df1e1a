#include "platform/sim/world/world_file.hpp"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/sim/world/display_world_file.hpp"
#include "platform/sim/world/world_reader.hpp"

namespace {
using nlohmann::json;

Ramp ramp_arrays(WorldReader& r, const json& value, const std::string& where) {
    Ramp ramp{};
    if (!value.is_array() || value.size() != 3 ||
        !std::ranges::all_of(value, [](const json& c) { return c.is_array() && c.size() == 256; })) {
        r.fail(where, "needs three arrays of 256 numbers (red, green, blue)");
        return ramp;
    }
    for (std::size_t c = 0; c < 3; ++c)
        for (std::size_t i = 0; i < 256; ++i)
            ramp[c][i] = static_cast<uint16_t>(
                r.integer(value[c][i], where + "[" + std::to_string(c) + "][" + std::to_string(i) + "]",
                          0, 65535));
    return ramp;
}

SimDisplay display(WorldReader& r, const json& value, const std::string& where) {
    SimDisplay d;
    // The members after maxStray are its modes and monitors, which a part of their own reads.
    if (!r.object(value, where,
                  {"device", "ramp", "gamma", "readable", "maxStray", "description", "attached", "primary", "modes",
                   "mode", "stretch", "currentReadable", "monitors", "refuse"}))
        return d;
    if (!value.contains("device")) r.fail(where, "needs a \"device\"");
    else d.device = r.text(value["device"], where + ".device");
    if (value.contains("ramp") && value.contains("gamma"))
        r.fail(where, "takes either \"ramp\" or \"gamma\", not both");
    if (value.contains("ramp")) d.start = ramp_arrays(r, value["ramp"], where + ".ramp");
    if (value.contains("gamma")) {
        const json& gamma = value["gamma"];
        if (!gamma.is_number() || !(gamma.get<double>() > 0) || gamma.get<double>() > 10)
            r.fail(where + ".gamma", "needs a number above 0, at most 10");
        else d.start = gamma_ramp(gamma.get<double>());
    }
    if (value.contains("readable")) d.readable = r.boolean(value["readable"], where + ".readable");
    if (value.contains("maxStray"))
        d.max_stray = static_cast<uint16_t>(r.integer(value["maxStray"], where + ".maxStray", 0, 65535));
    read_display_modes(r, value, where, d.modes);
    return d;
}

ScreenSize screen(WorldReader& r, const json& value) {
    ScreenSize size{1920, 1080};
    if (!r.object(value, "screen", {"width", "height"})) return size;
    if (value.contains("width"))
        size.width = static_cast<int32_t>(r.integer(value["width"], "screen.width", 1, 65535));
    if (value.contains("height"))
        size.height = static_cast<int32_t>(r.integer(value["height"], "screen.height", 1, 65535));
    return size;
}

void color_effect(WorldReader& r, const json& value, SimMachine& machine) {
    if (!r.object(value, "colorEffect", {"initError", "effectError", "transformError"})) return;
    if (value.contains("initError"))
        machine.effect_init_error = r.status(value["initError"], "colorEffect.initError");
    if (value.contains("effectError"))
        machine.effect_error = r.status(value["effectError"], "colorEffect.effectError");
    if (value.contains("transformError"))
        machine.transform_error = r.status(value["transformError"], "colorEffect.transformError");
}

uint32_t function_id(WorldReader& r, const json& value, const std::string& where) {
    const std::string id = r.text(value, where);
    uint32_t number = 0;
    const char* digits = id.data() + std::min<std::size_t>(id.size(), 2);
    const char* end = id.data() + id.size();
    const auto [stop, error] = std::from_chars(digits, end, number, 16);
    if (!id.starts_with("0x") || digits == end || error != std::errc{} || stop != end)
        r.fail(where, "needs an interface id such as \"0x4085DE45\"");
    return number;
}

SimNvDisplay nv_display(WorldReader& r, const json& value, const std::string& where) {
    SimNvDisplay d;
    if (!r.object(value, where, {"name", "min", "max", "level", "readStatus", "setStatus"})) return d;
    if (value.contains("name") && !value["name"].is_null()) d.name = r.text(value["name"], where + ".name");
    if (value.contains("min")) d.min = r.level(value["min"], where + ".min");
    if (value.contains("max")) d.max = r.level(value["max"], where + ".max");
    d.level = value.contains("level") ? r.level(value["level"], where + ".level") : d.min;
    if (value.contains("readStatus")) d.read_status = r.status(value["readStatus"], where + ".readStatus");
    if (value.contains("setStatus")) d.set_status = r.status(value["setStatus"], where + ".setStatus");
    return d;
}

SimNvidia nvidia(WorldReader& r, const json& value) {
    SimNvidia driver;
    if (!r.object(value, "nvidia", {"queryInterface", "missingFunctions", "initStatus", "displays"}))
        return driver;
    if (value.contains("queryInterface"))
        driver.query_interface = r.boolean(value["queryInterface"], "nvidia.queryInterface");
    if (value.contains("missingFunctions") && r.array(value["missingFunctions"], "nvidia.missingFunctions"))
        for (std::size_t i = 0; i < value["missingFunctions"].size(); ++i)
            driver.missing_functions.push_back(function_id(
                r, value["missingFunctions"][i], "nvidia.missingFunctions[" + std::to_string(i) + "]"));
    if (value.contains("initStatus")) driver.init_status = r.status(value["initStatus"], "nvidia.initStatus");
    if (value.contains("displays") && r.array(value["displays"], "nvidia.displays"))
        for (std::size_t i = 0; i < value["displays"].size(); ++i)
            driver.displays.push_back(
                nv_display(r, value["displays"][i], "nvidia.displays[" + std::to_string(i) + "]"));
    return driver;
}
}  // namespace

std::expected<SimMachine, std::string> read_world_file(const nlohmann::json& world) {
    WorldReader r;
    SimMachine machine;
    if (world.contains("displays") && r.array(world["displays"], "displays")) {
        for (std::size_t i = 0; i < world["displays"].size(); ++i) {
            const std::string where = "displays[" + std::to_string(i) + "]";
            SimDisplay d = display(r, world["displays"][i], where);
            if (std::ranges::find(machine.displays, d.device, &SimDisplay::device) != machine.displays.end())
                r.fail(where + ".device", "\"" + d.device + "\" is there twice");
            machine.displays.push_back(std::move(d));
        }
    }
    if (world.contains("screen")) machine.screen = screen(r, world["screen"]);
    if (world.contains("colorEffect")) color_effect(r, world["colorEffect"], machine);
    if (world.contains("nvidia")) machine.nvidia = nvidia(r, world["nvidia"]);
    if (r.fault()) return std::unexpected(*r.fault());
    return machine;
}
