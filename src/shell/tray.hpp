// The program's icons in the notification area, with their menus. Handlers run on the
// event loop; texts and tooltips can be changed from any thread and change on the loop.
#pragma once
#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/guarded.hpp"
#include "platform/rgba_image.hpp"
#include "platform/tray_icon.hpp"

class AppShell;
class EventLoop;
class Tray;

// A normal menu line: enabled, without accelerator. Shared, so that the program can keep a
// line to change its text later.
class MenuItem {
public:
    MenuItem(std::string id, std::string text) : id_(std::move(id)), line_(Line{std::move(text), {}}) {}

    const std::string& id() const { return id_; }
    std::string text() const;
    // From any thread; the menu shown changes on the event loop.
    std::expected<void, std::string> set_text(std::string text);

private:
    friend class Tray;

    struct Line {
        std::string text;
        std::weak_ptr<Tray> tray;  // the tray whose menu holds the line
    };
    const std::string id_;
    Guarded<Line> line_;
};

struct MenuSeparator {};
using MenuEntry = std::variant<std::shared_ptr<MenuItem>, MenuSeparator>;

struct TrayMenuEvent {
    std::string id;  // the chosen line's
};

struct TrayIconBuilder {
    std::string id;
    std::optional<RgbaImage> icon;
    std::string tooltip;
    std::vector<MenuEntry> menu;
    bool show_menu_on_left_click = true;  // false: only the right button opens the menu
    std::function<void(AppShell&, const TrayMenuEvent&)> on_menu_event;
    std::function<void(AppShell&, const TrayIconEvent&)> on_tray_icon_event;
    // The system asks the program to end through the icon's window (on Windows, taskkill).
    std::function<void(AppShell&)> on_close_request;
};

// How long the end of the user's session waits for the program's exit before it lets the
// system end the process: within the few seconds Windows gives a program that is asked to end.
inline constexpr std::chrono::seconds session_end_bound{4};

class Tray : public std::enable_shared_from_this<Tray> {
public:
    // Puts the icon into the notification area at once, on the calling thread; where the
    // notification area is not up yet, the icon goes in once it is. The end of the user's
    // session, heard through the icon, ends the program with code 0 and is answered once the
    // loop has ended, at most `session_end_bound` later.
    static std::expected<std::shared_ptr<Tray>, std::string> build(AppShell& app, EventLoop& loop, TrayArea& area,
                                                                   TrayIconBuilder builder);

    const std::string& id() const { return id_; }
    std::string tooltip() const;
    // From any thread; the icon's tooltip changes on the event loop.
    std::expected<void, std::string> set_tooltip(std::string text);

    Tray(AppShell& app, EventLoop& loop, TrayIconBuilder builder);  // for make_shared; use build()

private:
    friend class MenuItem;
    using Change = std::function<std::expected<void, std::string>(Tray&)>;

    std::vector<TrayMenuEntry> menu_lines() const;
    // Runs the change on the loop: at once on its thread, with its result; else handed over.
    std::expected<void, std::string> on_loop(Change change);

    AppShell& app_;
    EventLoop& loop_;
    const std::string id_;
    const std::vector<MenuEntry> menu_;
    const std::function<void(AppShell&, const TrayMenuEvent&)> on_menu_event_;
    const std::function<void(AppShell&, const TrayIconEvent&)> on_tray_icon_event_;
    const std::function<void(AppShell&)> on_close_request_;
    Guarded<std::string> tooltip_;
    std::unique_ptr<TrayIcon> icon_;  // used on the loop's thread once built
};
