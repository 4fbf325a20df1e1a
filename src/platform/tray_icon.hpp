// The notification area: an icon with a tooltip and a popup menu, and what the user does
// with it.
//
// The callbacks come on a thread of the platform's (on Windows the icon's own window
// thread), one at a time; whoever builds on this hands them on to where they belong.
#pragma once
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/rgba_image.hpp"

enum class MouseButton { left, right, middle };
enum class ButtonState { down, up };

struct TrayClick {
    MouseButton button;
    ButtonState state;
    friend bool operator==(const TrayClick&, const TrayClick&) = default;
};
struct TrayDoubleClick {
    MouseButton button;
    friend bool operator==(const TrayDoubleClick&, const TrayDoubleClick&) = default;
};
struct TrayPointerMove {
    friend bool operator==(const TrayPointerMove&, const TrayPointerMove&) = default;
};
using TrayIconEvent = std::variant<TrayClick, TrayDoubleClick, TrayPointerMove>;

struct TrayMenuLine {
    std::string id;    // what a choice of it reports
    std::string text;  // shown as it stands: an "&" is no keyboard mnemonic
    friend bool operator==(const TrayMenuLine&, const TrayMenuLine&) = default;
};
struct TrayMenuSeparator {
    friend bool operator==(const TrayMenuSeparator&, const TrayMenuSeparator&) = default;
};
using TrayMenuEntry = std::variant<TrayMenuLine, TrayMenuSeparator>;

struct TrayIconSetup {
    std::optional<RgbaImage> icon;  // none: the system's blank
    std::string tooltip;
    std::vector<TrayMenuEntry> menu;
    bool menu_on_left_click = true;  // false: only the right button opens the menu
};

struct TrayIconCallbacks {
    std::function<void(const TrayIconEvent&)> on_icon;   // every event of the icon
    std::function<void(const std::string& id)> on_menu;  // a menu line chosen
    // The system asks the program to end through the icon's window (on Windows the WM_CLOSE
    // that `taskkill` sends every top-level window of the process).
    std::function<void()> on_close;
    // The user's session is ending (log-off, shutdown). The system may end the process as
    // soon as this returns, so it returns only once the program is done with its exit.
    std::function<void()> on_session_end;
};

// Releasing the right button opens the menu, as everywhere in the notification area;
// releasing the left one too when the icon asks for it.
bool opens_menu(const TrayIconEvent& event, bool menu_on_left_click);

class TrayIcon {
public:
    virtual ~TrayIcon() = default;  // takes the icon out of the notification area
    virtual std::expected<void, std::string> set_tooltip(const std::string& text) = 0;
    virtual std::expected<void, std::string> set_menu(const std::vector<TrayMenuEntry>& menu) = 0;
};

// The icon's picture has bytes that do not fit its size, which Windows cannot show.
struct TrayPictureMismatch {
    friend bool operator==(const TrayPictureMismatch&, const TrayPictureMismatch&) = default;
};
// Why an icon was not added: its picture, or the system's refusal in a sentence.
using TrayRefusal = std::variant<TrayPictureMismatch, std::string>;

// An icon that the notification area refuses because it is not up yet (at sign-in, when the
// program starts with the system) is no failure of add(): the icon waits and goes in once the
// taskbar is created, as it comes back after every restart of the taskbar.
class TrayArea {
public:
    virtual ~TrayArea() = default;
    virtual std::expected<std::unique_ptr<TrayIcon>, TrayRefusal> add(TrayIconSetup setup,
                                                                      TrayIconCallbacks callbacks) = 0;
};

// The notification area of this machine: Windows' own, or on Linux one held in memory.
std::shared_ptr<TrayArea> make_tray_area();
