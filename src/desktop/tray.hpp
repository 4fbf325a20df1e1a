// The program's icon in the notification area, with the id "main", and its menu: open the
// window, pause or resume colours, quit. A left click brings the window forward; only the
// right button opens the menu.
#pragma once
#include <expected>
#include <memory>
#include <string>

#include "shell/app_shell.hpp"

// The menu's pause line, kept in the state store so that whoever changes `enabled` can
// bring its text up to date from any thread.
struct TrayPauseItem {
    std::shared_ptr<MenuItem> item;
};

// Once, at start-up: the pause line reads as `enabled` says, while the tooltip is the
// product name alone, even when colours start paused. A notification area that is not up
// yet is no failure (the icon goes in once it is); the sentence says why the tray could not
// be built. Closing the tray's window from outside (taskkill) quits, as the menu's "Quit" does.
std::expected<void, std::string> build_app_tray(AppShell& app, bool enabled);

// The menu's handler, on the loop: "open", "pause" and "quit"; other ids are ignored.
void on_tray_menu(AppShell& app, const TrayMenuEvent& event);
// The icon's handler, on the loop: a released left button shows the main window.
void on_tray_icon(AppShell& app, const TrayIconEvent& event);

// The pause line's text and the tooltip for `enabled`, after any change of it, from any
// thread. Either is skipped while it does not exist; failures are dropped.
void update_tray_pause(AppShell& app, bool enabled);
