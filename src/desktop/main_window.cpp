/*
 * Looks the window up by its label at each call and does nothing while there is none, so the tray,
 * the hide key and a second start may call in at any time.
 */
#include "desktop/main_window.hpp"

#include "core/core.hpp"
#include "desktop/identity.hpp"

void show_main_window(AppShell& app) {
    const auto window = app.get_window(main_window_label);
    if (!window) return;
    (void)window->unminimize();
    (void)window->show();
    (void)window->set_focus();
}

void toggle_main_window(AppShell& app) {
    const auto window = app.get_window(main_window_label);
    if (!window) return;
    if (window->is_visible()) (void)window->hide();
    else show_main_window(app);
}

void on_main_window_event(Window& window, WindowEvent& event) {
    if (window.label() != main_window_label || event.kind() != WindowEventKind::close_requested) return;
    const auto core = window.app().state().try_get<Core>();
    // Read afresh at every close, so a change of the setting counts from the next one.
    const bool close_to_tray = !core || core->shared->settings_copy().ui.close_to_tray;
    // Refused before the choice is made, so both outcomes rest on it: hiding keeps the window for
    // later, and quitting goes through request_exit instead of through a closed window.
    event.prevent_close();
    if (close_to_tray) {
        (void)window.hide();
        return;
    }
    window.app().request_exit(0);
}

void on_second_instance(AppShell& app, std::vector<std::string>, std::string) { show_main_window(app); }
