#include "phone/phone_routes.hpp"

#include "core/core.hpp"
#include "crosshair/crosshair_overlay.hpp"
#include "desktop/shell_events.hpp"
#include "desktop/tray.hpp"
#include "phone/control_page.hpp"
#include "phone/phone_actions.hpp"
#include "phone/phone_target.hpp"

namespace {

// The body as one JSON document with nothing but white space after it; anything else,
// an empty body included, is null.
Json read_body(const std::string& body) { return parse_json(body, RepeatedKeys::LastWins).value_or(Json()); }

// Only an object has members.
const Json* member(const Json& body, const char* key) {
    if (!body.is_object()) return nullptr;
    const auto found = body.find(key);
    return found == body.end() ? nullptr : &*found;
}

// An integer token (no fraction, no exponent) from 0 to below `count`; -0 is the integer zero.
std::optional<std::size_t> index_below(const Json* value, std::size_t count) {
    if (!value || !value->is_number_integer()) return std::nullopt;
    if (!value->is_number_unsigned() && value->get<int64_t>() < 0) return std::nullopt;
    const auto index = value->get<uint64_t>();
    if (index >= count) return std::nullopt;
    return static_cast<std::size_t>(index);
}

// After every action, as the front end's own commands end: the main window hears of the
// settings and of what is on screen, the overlay follows, and the phone gets a fresh state.
HttpResponse finish_action(Core& core, AppShell& app, const Config& copy) {
    ShellEvents events(app);
    emit_config_changed(events, copy);
    emit_last_active(events, *core.shared);
    if (core.crosshair) update_crosshair_window(*core.crosshair, *core.shared);
    return json_response(phone_state_json(*core.shared));
}

HttpResponse patch_look(Core& core, AppShell& app, const Json& body) {
    if (!body.is_object()) return json_error_response(400, "bad request");
    return finish_action(core, app, phone_patch_look(*core.shared, body));
}

HttpResponse apply_saved(Core& core, AppShell& app, const Json& body) {
    // The index is checked against this copy, and the look taken from it.
    const Config config = core.shared->settings_copy();
    const auto index = index_below(member(body, "index"), config.saved.size());
    if (!index) return json_error_response(400, "no such look");
    return finish_action(core, app, phone_apply_saved(*core.shared, config.saved[*index].look));
}

HttpResponse toggle(Core& core, AppShell& app, const Json& body) {
    const Json* on_member = member(body, "on");
    const bool on = on_member && on_member->is_boolean() && on_member->get<bool>();
    const Json* what = member(body, "what");
    const auto which = what && what->is_string() ? phone_switch_named(what->get_ref<const std::string&>()) : std::nullopt;
    if (!which) return json_error_response(400, "unknown switch");
    const Config copy = phone_set_switch(*core.shared, *which, on);
    // The tray says it too, once the change is saved and on screen.
    if (*which == PhoneSwitch::enabled) update_tray_pause(app, on);
    return finish_action(core, app, copy);
}

}  // namespace

HttpResponse route_phone_request(AppShell& app, const PhoneRequest& request) {
    const auto core = app.state().try_get<Core>();
    if (!core) return json_error_response(500, "starting");
    const Json body = read_body(request.body);
    const std::string& method = request.method;
    const std::string& path = request.path;
    if (method == "GET" && path == "/") return {200, "text/html", std::string(phone_control_page())};
    if (method == "GET" && path == "/api/state") return json_response(phone_state_json(*core->shared));
    if (method == "POST" && path == "/api/look") return patch_look(*core, app, body);
    if (method == "POST" && path == "/api/apply") return apply_saved(*core, app, body);
    if (method == "POST" && path == "/api/toggle") return toggle(*core, app, body);
    return json_error_response(404, "not found");
}

PhoneRouter make_phone_router(AppShell& app) {
    return std::make_shared<const PhoneRouter::element_type>(
        [&app](const PhoneRequest& request) { return route_phone_request(app, request); });
}
