#include "desktop/tray.hpp"

#include "base/must.hpp"
#include "base/try.hpp"
#include "core/core.hpp"
#include "desktop/main_window.hpp"
#include "desktop/shell_events.hpp"
#include "engine/settings_change.hpp"

namespace {
constexpr std::string_view tray_id = "main";

std::string pause_text(bool enabled) { return enabled ? "Pause colors" : "Resume colors"; }

// The menu's "Quit", and the system's request to close the tray's window (taskkill): the exit
// puts the screen back.
void quit(AppShell& app) { app.request_exit(0); }

// Colours on or off, saved and shown, then announced: the front end did not ask for it.
void toggle_colors(AppShell& app) {
    const auto core = app.state().try_get<Core>();
    if (!core) return;
    CoreShared& shared = *core->shared;
    // Read and flipped under one hold of the lock, so that a change made meanwhile by
    // another thread (a hotkey, the phone) is not undone.
    const Config changed = MUST(change_settings(shared, [](Config& config) { config.enabled = !config.enabled; }));
    update_tray_pause(app, changed.enabled);
    ShellEvents events(app);
    // The front end hears what is on screen after every toggle, changed or not.
    emit_last_active(events, shared);
    emit_config_changed(events, shared.settings_copy());
}
}  // namespace

std::expected<void, std::string> build_app_tray(AppShell& app, bool enabled) {
    const std::string& product = app.context().product_name;
    auto pause = std::make_shared<MenuItem>("pause", pause_text(enabled));
    app.state().manage(std::make_shared<TrayPauseItem>(TrayPauseItem{pause}));
    TRY(app.build_tray(TrayIconBuilder{
        .id = std::string(tray_id),
        .icon = app.context().default_window_icon,
        .tooltip = product,
        .menu = {std::make_shared<MenuItem>("open", "Open " + product), pause, MenuSeparator{},
                 std::make_shared<MenuItem>("quit", "Quit")},
        .show_menu_on_left_click = false,
        .on_menu_event = on_tray_menu,
        .on_tray_icon_event = on_tray_icon,
        .on_close_request = quit,
    }));
    return {};
}

void on_tray_menu(AppShell& app, const TrayMenuEvent& event) {
    if (event.id == "open") show_main_window(app);
    else if (event.id == "pause") toggle_colors(app);
    else if (event.id == "quit") quit(app);
}

void on_tray_icon(AppShell& app, const TrayIconEvent& event) {
    if (event == TrayIconEvent(TrayClick{MouseButton::left, ButtonState::up})) show_main_window(app);
}

void update_tray_pause(AppShell& app, bool enabled) {
    if (const auto pause = app.state().try_get<TrayPauseItem>()) (void)pause->item->set_text(pause_text(enabled));
    if (const auto tray = app.tray_by_id(tray_id)) {
        const std::string& product = app.context().product_name;
        (void)tray->set_tooltip(enabled ? product : product + " (paused)");
    }
}
