// A notification area held in memory: what the Linux program has instead of a tray, and
// what tests drive. Each icon's state can be read, and the user's clicks and menu choices
// played, from any thread.
#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/guarded.hpp"
#include "platform/tray_icon.hpp"

// One icon as the user would see it, kept after the icon is taken away.
class MemoryTrayIcon {
public:
    MemoryTrayIcon(TrayIconSetup setup, TrayIconCallbacks callbacks);

    std::optional<RgbaImage> icon() const;
    std::string tooltip() const;
    std::vector<TrayMenuEntry> menu() const;
    bool menu_on_left_click() const;
    bool present() const;            // in the notification area now: not while it waits, nor once taken away
    std::size_t menus_opened() const;  // how often an event opened the popup menu

    // The user's doing: the event reaches the icon's callback and, where it opens the
    // menu, the menu counts as opened. Nothing happens once the icon is gone.
    void play(const TrayIconEvent& event);
    // The user picks the line with this id; false when the menu has none (or the icon is gone).
    bool choose(const std::string& id);
    // The system's doing, through the icon's window: a request to close it (on Windows,
    // taskkill's), and the session's end, which returns when the icon's owner has answered.
    // These reach an icon that waits for the taskbar too, as Windows reaches its window.
    void close();
    void end_session();

private:
    friend class MemoryTrayArea;
    void set_tooltip(const std::string& text);
    void set_menu(const std::vector<TrayMenuEntry>& menu);
    void remove();
    // The taskbar is gone or has been made anew: the icon leaves it, or goes (back) in.
    void set_in_taskbar(bool in);

    struct State {
        TrayIconSetup setup;
        TrayIconCallbacks callbacks;
        bool in_taskbar = true;
        bool removed = false;
        std::size_t menus_opened = 0;
        // In the notification area, where the user can see and use it.
        bool shown() const { return in_taskbar && !removed; }
    };
    Guarded<State> state_;
};

class MemoryTrayArea : public TrayArea {
public:
    std::expected<std::unique_ptr<TrayIcon>, TrayRefusal> add(TrayIconSetup setup,
                                                              TrayIconCallbacks callbacks) override;

    // Every icon ever added, in order, the removed ones included.
    std::vector<std::shared_ptr<MemoryTrayIcon>> icons() const;
    // The taskbar is not up (not yet at sign-in, or Explorer has ended): the icons leave the
    // area, and those added meanwhile wait for it.
    void lose_taskbar();
    // The taskbar is created: every icon not taken away is in the area.
    void announce_taskbar();

private:
    class Held;
    void set_taskbar_up(bool up);

    struct Area {
        std::vector<std::shared_ptr<MemoryTrayIcon>> icons;
        bool taskbar_up = true;
    };
    Guarded<Area> area_;
};
