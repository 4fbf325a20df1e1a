#include "platform/win32/tray_icon.hpp"

#include <shellapi.h>

#include <algorithm>
#include <cwchar>

#include "base/try.hpp"
#include "platform/win32/dib_section.hpp"
#include "platform/win32/wide.hpp"

namespace {
using OwnedMenu = Owned<&DestroyMenu>;

// The one icon of each hidden window has this id.
constexpr UINT icon_id = 1;

// An icon from straight (not premultiplied) RGBA pixels: a 32-bit colour bitmap in Windows'
// blue, green, red, alpha order carries the alpha itself; the mask is all zeros.
std::expected<OwnedIcon, TrayRefusal> icon_of(const RgbaImage& image) {
    if (!well_formed(image)) return std::unexpected(TrayPictureMismatch{});
    const std::optional<DibSection> color = make_dib_section(image.width, image.height);
    if (!color) return std::unexpected("Windows could not make the tray icon's picture.");
    uint8_t* out = color->bits;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        out[i + 0] = image.rgba[i + 2];
        out[i + 1] = image.rgba[i + 1];
        out[i + 2] = image.rgba[i + 0];
        out[i + 3] = image.rgba[i + 3];
    }
    // Monochrome rows are padded to 16 bits.
    const std::vector<uint8_t> zeros((image.width + 15) / 16 * 2 * image.height, 0);
    const OwnedGdiObject mask(CreateBitmap(static_cast<int>(image.width), static_cast<int>(image.height), 1, 1,
                                           zeros.data()));
    if (!mask) return std::unexpected("Windows could not make the tray icon's picture.");
    ICONINFO parts{};
    parts.fIcon = TRUE;
    parts.hbmMask = static_cast<HBITMAP>(mask.get());
    parts.hbmColor = static_cast<HBITMAP>(color->bitmap.get());
    OwnedIcon icon(CreateIconIndirect(&parts));  // copies both bitmaps
    if (!icon) return std::unexpected("Windows could not make the tray icon's picture.");
    return icon;
}

// Windows takes "&" for the mark of a keyboard mnemonic; "&&" shows one "&".
std::wstring menu_text(const std::string& text) {
    const std::u16string units = to_wide_nul(text);
    std::wstring out;
    for (std::size_t i = 0; i + 1 < units.size(); ++i) {
        out += static_cast<wchar_t>(units[i]);
        if (units[i] == u'&') out += L'&';
    }
    return out;
}

// szTip holds 127 units and the final NUL; a cut never splits a surrogate pair.
void copy_tooltip(const std::string& text, wchar_t (&tip)[128]) {
    const std::u16string units = to_wide_nul(text);
    std::size_t length = std::min<std::size_t>(units.size() - 1, std::size(tip) - 1);
    if (length > 0 && length < units.size() - 1 && units[length - 1] >= 0xD800 && units[length - 1] <= 0xDBFF)
        --length;
    std::copy_n(units.begin(), length, reinterpret_cast<char16_t*>(tip));
    tip[length] = L'\0';
}
}  // namespace

std::optional<TrayIconEvent> tray_event_of(UINT mouse_message) {
    switch (mouse_message) {
        case WM_LBUTTONDOWN: return TrayClick{MouseButton::left, ButtonState::down};
        case WM_LBUTTONUP: return TrayClick{MouseButton::left, ButtonState::up};
        case WM_RBUTTONDOWN: return TrayClick{MouseButton::right, ButtonState::down};
        case WM_RBUTTONUP: return TrayClick{MouseButton::right, ButtonState::up};
        case WM_MBUTTONDOWN: return TrayClick{MouseButton::middle, ButtonState::down};
        case WM_MBUTTONUP: return TrayClick{MouseButton::middle, ButtonState::up};
        case WM_LBUTTONDBLCLK: return TrayDoubleClick{MouseButton::left};
        case WM_RBUTTONDBLCLK: return TrayDoubleClick{MouseButton::right};
        case WM_MBUTTONDBLCLK: return TrayDoubleClick{MouseButton::middle};
        case WM_MOUSEMOVE: return TrayPointerMove{};
        default: return std::nullopt;
    }
}

Win32TrayIcon::Win32TrayIcon(TrayIconSetup setup, TrayIconCallbacks callbacks, OwnedIcon icon)
    : taskbar_created_(RegisterWindowMessageW(L"TaskbarCreated")),
      callbacks_(std::move(callbacks)),
      icon_(std::move(icon)),
      shown_(Shown{std::move(setup)}) {}

std::expected<std::unique_ptr<Win32TrayIcon>, TrayRefusal> Win32TrayIcon::add(TrayIconSetup setup,
                                                                             TrayIconCallbacks callbacks) {
    OwnedIcon icon;
    if (setup.icon) icon = TRY(icon_of(*setup.icon));
    std::unique_ptr<Win32TrayIcon> tray(new Win32TrayIcon(std::move(setup), std::move(callbacks), std::move(icon)));
    auto* raw = tray.get();
    tray->window_ = TRY(MessageWindow::create(
        L"BrivelTrayIconWindow", MessageWindow::Kind::hidden_top_level, "tray",
        [raw](HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) { return raw->on_message(hwnd, message, wparam, lparam); }));
    // A program running with more rights than Explorer would not hear of its restart.
    ChangeWindowMessageFilterEx(tray->window(), raw->taskbar_created_, MSGFLT_ALLOW, nullptr);

    // Refused, the icon waits for the taskbar's TaskbarCreated.
    tray->shown_.with([&](Shown& shown) { tray->add_now(shown); });
    return tray;
}

Win32TrayIcon::~Win32TrayIcon() {
    shown_.with([this](const Shown& shown) {
        if (!shown.added) return;
        NOTIFYICONDATAW data{};
        data.cbSize = sizeof data;
        data.hWnd = window();
        data.uID = icon_id;
        Shell_NotifyIconW(NIM_DELETE, &data);
    });
    window_.reset();
}

bool Win32TrayIcon::notify(DWORD what, const TrayIconSetup& setup) const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window();
    data.uID = icon_id;
    data.uFlags = NIF_MESSAGE | NIF_TIP | (icon_ ? NIF_ICON : 0);
    data.uCallbackMessage = tray_callback_message;
    data.hIcon = icon_.get();
    copy_tooltip(setup.tooltip, data.szTip);
    return Shell_NotifyIconW(what, &data) != FALSE;
}

void Win32TrayIcon::add_now(Shown& shown) const {
    shown.added = notify(NIM_ADD, shown.setup) || (shown.added && notify(NIM_MODIFY, shown.setup));
}

std::expected<void, std::string> Win32TrayIcon::set_tooltip(const std::string& text) {
    // An icon that waits for the taskbar takes the tooltip when it goes in.
    const bool taken = shown_.with([&](Shown& shown) {
        shown.setup.tooltip = text;
        return !shown.added || notify(NIM_MODIFY, shown.setup);
    });
    if (!taken) return std::unexpected("Windows did not take the tray icon's new tooltip.");
    return {};
}

// The menu is made anew each time it opens, so a new text only needs keeping.
std::expected<void, std::string> Win32TrayIcon::set_menu(const std::vector<TrayMenuEntry>& menu) {
    shown_.with([&](Shown& shown) { shown.setup.menu = menu; });
    return {};
}

std::optional<LRESULT> Win32TrayIcon::on_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (taskbar_created_ != 0 && message == taskbar_created_) {
        // The taskbar is new: it was not up when the icon was added, or Explorer has
        // restarted and forgotten every icon.
        shown_.with([this](Shown& shown) { add_now(shown); });
        return 0;
    }
    switch (message) {
        case WM_CLOSE:
            if (callbacks_.on_close) callbacks_.on_close();
            return 0;
        case WM_QUERYENDSESSION: return TRUE;
        case WM_ENDSESSION:
            if (wparam && callbacks_.on_session_end) callbacks_.on_session_end();
            return 0;
        default: break;
    }
    if (message != tray_callback_message) return std::nullopt;
    const auto event = tray_event_of(LOWORD(lparam));
    if (!event) return 0;
    const bool menu = shown_.with([&](const Shown& shown) { return opens_menu(*event, shown.setup.menu_on_left_click); });
    if (callbacks_.on_icon) callbacks_.on_icon(*event);
    if (menu) show_menu(hwnd);
    return 0;
}

void Win32TrayIcon::show_menu(HWND hwnd) {
    const std::vector<TrayMenuEntry> entries = shown_.with([](const Shown& shown) { return shown.setup.menu; });
    const OwnedMenu menu(CreatePopupMenu());
    if (!menu) return;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (const auto* line = std::get_if<TrayMenuLine>(&entries[i]))
            AppendMenuW(menu.get(), MF_STRING, i + 1, menu_text(line->text).c_str());
        else
            AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    }
    POINT at{};
    GetCursorPos(&at);
    // Without the foreground the menu would stay open when the user clicks elsewhere, and
    // the message after it lets the menu close properly.
    SetForegroundWindow(hwnd);
    const auto chosen = static_cast<std::size_t>(TrackPopupMenu(
        menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, hwnd, nullptr));
    PostMessageW(hwnd, WM_NULL, 0, 0);
    if (chosen == 0 || chosen > entries.size() || !callbacks_.on_menu) return;
    if (const auto* line = std::get_if<TrayMenuLine>(&entries[chosen - 1])) callbacks_.on_menu(line->id);
}

std::expected<std::unique_ptr<TrayIcon>, TrayRefusal> Win32TrayArea::add(TrayIconSetup setup,
                                                                         TrayIconCallbacks callbacks) {
    return std::unique_ptr<TrayIcon>(TRY(Win32TrayIcon::add(std::move(setup), std::move(callbacks))));
}

std::shared_ptr<TrayArea> make_tray_area() { return std::make_shared<Win32TrayArea>(); }
