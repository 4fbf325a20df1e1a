#include "ipc/info_commands.hpp"

#include <charconv>
#include <cmath>

#include "engine/active_json.hpp"
#include "platform/environment.hpp"
#include "programs/own_exe_name.hpp"
#include "settings/config_json.hpp"
#include "settings/data_folder.hpp"

namespace {

// The state snapshot carries the 32-bit value as the 64-bit float it widens to, so 0.3
// reads 0.30000001192092896 there.
OrderedJson widened_tone_amount(float amount) {
    if (!std::isfinite(amount)) return nullptr;
    return static_cast<double>(amount);
}

OrderedJson nv_display_json(const NvDisplay& display) {
    OrderedJson o = OrderedJson::object();
    o["name"] = display.name;
    o["originalPct"] = display.original_pct;
    o["currentPct"] = display.current_pct;
    return o;
}

}  // namespace

EngineStatus engine_status_snapshot(const SharedEngineStatus& status) { return status.copy(); }

OrderedJson write_tone_amount(float amount) {
    if (!std::isfinite(amount)) return nullptr;
    // The JSON writer prints a double in its own shortest form and adds ".0" to a whole
    // number; handing it the double nearest to the float's shortest text makes it print
    // exactly that text.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, amount);
    double value = 0;
    std::from_chars(text, written.ptr, value);
    return value;
}

OrderedJson engine_status_json(const EngineStatus& status, OrderedJson tone_amount) {
    OrderedJson nvidia = OrderedJson::array();
    for (const auto& display : status.nvidia) nvidia.push_back(nv_display_json(display));
    OrderedJson o = OrderedJson::object();
    o["filterOk"] = status.filter_ok;
    o["filterError"] = json_value(status.filter_error);
    o["nvidia"] = std::move(nvidia);
    o["nvidiaError"] = json_value(status.nvidia_error);
    o["toneAmount"] = std::move(tone_amount);
    o["toneError"] = json_value(status.tone_error);
    o["zoomError"] = json_value(status.zoom_error);
    return o;
}

Answer app_info(AppShell& app, Environment& environment) {
    nlohmann::json info = nlohmann::json::object();
    info["version"] = app.version();
    // A machine that names neither APPDATA nor a temporary folder has no data folder.
    info["dataDir"] = app_data_dir(environment).value_or("");
    info["ownExe"] = own_exe_name(environment);
    return info;
}

Answer state_get(AppShell&, Core& core) {
    // One lock after the other, each only for its copy.
    const Config config = core.shared->settings_copy();
    const auto active = core.shared->last_active_copy();
    const EngineStatus status = engine_status_snapshot(*core.engine->status);

    nlohmann::json state = nlohmann::json::object();
    state["config"] = to_json_tree(config);
    state["active"] = active ? nlohmann::json(json_value(*active)) : nlohmann::json(nullptr);
    state["engine"] = nlohmann::json(engine_status_json(status, widened_tone_amount(status.tone_amount)));
    return state;
}

Answer engine_status(AppShell&, Core& core) {
    const EngineStatus status = engine_status_snapshot(*core.engine->status);
    return engine_status_json(status, write_tone_amount(status.tone_amount));
}
