#include "ipc/settings_commands.hpp"

#include "desktop/tray.hpp"
#include "ipc/settings_sequence.hpp"
#include "platform/system_platform.hpp"
#include "system/gamma_range.hpp"

Answer set_enabled(AppShell& app, Core& core, bool on) {
    auto answer = change_and_reply(*core.shared, [on](Config& config) { config.enabled = on; });
    // The tray's pause line and tooltip say what the settings now say; the front end learns
    // it from the answer, so no event goes out.
    update_tray_pause(app, on);
    return answer;
}

Answer set_auto_switch(AppShell&, Core& core, bool on) {
    return change_and_reply(*core.shared, [on](Config& config) { config.auto_switch = on; });
}

Answer set_default_look(AppShell&, Core& core, Look look) {
    return change_and_reply(*core.shared, [&look](Config& config) { config.default_look = clamp_look(look); });
}

Answer set_hotkeys(AppShell&, Core& core, Hotkeys hotkeys) {
    return change_and_reply(*core.shared, [&hotkeys](Config& config) { config.hotkeys = hotkeys; });
}

Answer set_ui(AppShell&, Core& core, UiPrefs ui) {
    return change_and_reply(*core.shared, [&ui](Config& config) { config.ui = std::move(ui); });
}

Answer tray_hint_done(AppShell&, Core& core) {
    (void)change_settings(*core.shared, [](Config& config) { config.tray_hint_shown = true; });
    return nullptr;
}

Answer gamma_range_get(AppShell& app) {
    // It never fails: without a registry there is no value, as with a value that can't be read.
    const auto system = app.state().try_get<SystemPlatform>();
    return system && read_gamma_range(*system->registry);
}
