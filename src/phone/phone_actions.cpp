#include "phone/phone_actions.hpp"

#include "base/must.hpp"
#include "engine/settings_change.hpp"
#include "phone/phone_target.hpp"
#include "settings/look_json.hpp"

namespace {

// A change that cannot refuse always gives its copy.
template <class Change> Config change(CoreShared& shared, Change&& edit) {
    return MUST(change_settings(shared, std::forward<Change>(edit)));
}

}  // namespace

std::optional<PhoneSwitch> phone_switch_named(std::string_view what) {
    if (what == "enabled") return PhoneSwitch::enabled;
    if (what == "crosshair") return PhoneSwitch::crosshair;
    if (what == "boost") return PhoneSwitch::boost;
    return std::nullopt;
}

Config phone_set_switch(CoreShared& shared, PhoneSwitch which, bool on) {
    return change(shared, [which, on](Config& config) {
        switch (which) {
        case PhoneSwitch::enabled: config.enabled = on; break;
        case PhoneSwitch::crosshair: config.crosshair.enabled = on; break;
        case PhoneSwitch::boost:
            config.dark_boost.enabled = on;
            if (!on) config.zoom.enabled = false;
            break;
        }
    });
}

Config phone_apply_saved(CoreShared& shared, const Look& look) {
    const PhoneTarget target = phone_edit_target(shared);
    return change(shared, [&](Config& config) { target_look(config, target) = clamp_look(look); });
}

Config phone_patch_look(CoreShared& shared, const Json& body) {
    const PhoneTarget target = phone_edit_target(shared);
    return change(shared, [&](Config& config) {
        Look& look = target_look(config, target);
        look = clamp_look(look_from_value(body, look));
    });
}
