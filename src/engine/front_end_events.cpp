/*
 * Turns engine state into JSON text and hands it to the event sink under a fixed event name.
 */
#include "engine/front_end_events.hpp"

#include "engine/active_json.hpp"
#include "engine/core_shared.hpp"
#include "settings/config_json.hpp"

void emit_active(FrontEndEvents& events, const Active& active) {
    events.emit("active", compact_text(json_value(active)));
}

void emit_config_changed(FrontEndEvents& events, const Config& config) {
    std::string payload;
    write_config_json(config, payload);
    events.emit("config-changed", payload);
}

// The copy is made under the live-state lock and emitted after its release.
void emit_last_active(FrontEndEvents& events, CoreShared& shared) {
    if (const auto active = shared.last_active_copy()) emit_active(events, *active);
}
