// The notification area of Windows: Shell_NotifyIconW, with a hidden window of the icon's
// own to receive its clicks, the taskbar's (re)creation, and the system's requests to end
// the program (taskkill's WM_CLOSE, the session's end).
#pragma once
#include <windows.h>

#include <memory>

#include "base/guarded.hpp"
#include "platform/tray_icon.hpp"
#include "platform/win32/handle.hpp"
#include "platform/win32/message_window.hpp"

using OwnedIcon = Owned<&DestroyIcon>;

// The notification area reports an icon's mouse messages with this message.
inline constexpr UINT tray_callback_message = WM_APP + 1;

// The event that a mouse message of the notification area stands for; none for the rest.
std::optional<TrayIconEvent> tray_event_of(UINT mouse_message);

class Win32TrayIcon : public TrayIcon {
public:
    static std::expected<std::unique_ptr<Win32TrayIcon>, TrayRefusal> add(TrayIconSetup setup,
                                                                         TrayIconCallbacks callbacks);
    ~Win32TrayIcon() override;

    std::expected<void, std::string> set_tooltip(const std::string& text) override;
    std::expected<void, std::string> set_menu(const std::vector<TrayMenuEntry>& menu) override;

    // The window the notification area sends this icon's messages to.
    HWND window() const { return window_->hwnd(); }

private:
    // What the notification area is to show, and whether it has taken the icon.
    struct Shown {
        TrayIconSetup setup;
        bool added = false;
    };

    Win32TrayIcon(TrayIconSetup setup, TrayIconCallbacks callbacks, OwnedIcon icon);
    std::optional<LRESULT> on_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    // Shell_NotifyIconW with the icon's present state, inside shown_'s lock.
    bool notify(DWORD what, const TrayIconSetup& setup) const;
    // NIM_ADD; until the notification area takes it, the icon waits for the taskbar. An icon
    // that is still there (the taskbar is also announced anew when the screen's scale
    // changes) refuses a second add, and a change tells that it is there.
    void add_now(Shown& shown) const;
    void show_menu(HWND hwnd);

    const UINT taskbar_created_;
    const TrayIconCallbacks callbacks_;
    const OwnedIcon icon_;
    Guarded<Shown> shown_;  // its lock also keeps the notification area's calls in order
    std::unique_ptr<MessageWindow> window_;  // last: its messages need everything above
};

class Win32TrayArea : public TrayArea {
public:
    std::expected<std::unique_ptr<TrayIcon>, TrayRefusal> add(TrayIconSetup setup,
                                                              TrayIconCallbacks callbacks) override;
};
