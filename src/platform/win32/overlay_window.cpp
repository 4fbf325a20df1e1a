#include "platform/win32/overlay_window.hpp"

#include "base/try.hpp"
#include "platform/win32/dib_section.hpp"
#include "platform/win32/system_library.hpp"

namespace {

constexpr int effective_dpi = 0;  // MDT_EFFECTIVE_DPI


// Puts a device context's object back when the drawing is done, so both can be deleted.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(dc_, previous_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace

Win32OverlayWindow::Win32OverlayWindow() {
    if (auto library = load_system_library(L"shcore.dll")) {
        shcore_ = std::move(*library);
        dpi_for_monitor_ = library_function<DpiForMonitor>(shcore_, "GetDpiForMonitor");
    }
}

bool Win32OverlayWindow::exists() { return window_ && window_->alive(); }

std::expected<void, std::string> Win32OverlayWindow::create() {
    auto made = TRY(MessageWindow::create(L"BrivelCrosshair", MessageWindow::Kind::hidden_top_level, "overlay",
                                          [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                                              if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
                                              if (message == WM_NCHITTEST) return HTTRANSPARENT;
                                              return std::nullopt;
                                          }));
    const HWND hwnd = made->hwnd();
    // Layered and transparent: clicks and pointer moves pass through to the window below.
    // A tool window has no taskbar button; no-activate keeps the focus with the game.
    const LONG_PTR styles = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE,
                      styles | WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE);
    SetWindowTextW(hwnd, L"Brivel Crosshair");
    window_ = std::move(made);
    return {};
}

// The rectangle is in the monitor's own pixels, the ones its scale counts, only in a process
// that declares itself aware of each monitor's scale, which is the program's to declare.
std::optional<OverlayMonitor> Win32OverlayWindow::monitor() {
    const HMONITOR monitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!monitor || !GetMonitorInfoW(monitor, &info)) return std::nullopt;
    UINT dpi_x = USER_DEFAULT_SCREEN_DPI, dpi_y = USER_DEFAULT_SCREEN_DPI;
    if (!dpi_for_monitor_ || dpi_for_monitor_(monitor, effective_dpi, &dpi_x, &dpi_y) != S_OK || dpi_x == 0)
        dpi_x = USER_DEFAULT_SCREEN_DPI;
    const RECT& r = info.rcMonitor;
    return OverlayMonitor{{r.left, r.top, r.right, r.bottom}, double(dpi_x) / USER_DEFAULT_SCREEN_DPI};
}

void Win32OverlayWindow::draw(const RgbaImage& picture) {
    if (!window_ || !well_formed(picture)) return;
    const std::optional<DibSection> bitmap = make_dib_section(picture.width, picture.height);
    if (!bitmap) return;
    // Layered windows take blue, green, red, alpha, with the colour premultiplied.
    uint8_t* out = bitmap->bits;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        const unsigned alpha = picture.rgba[i + 3];
        const auto times_alpha = [&](uint8_t c) { return static_cast<uint8_t>((c * alpha + 127) / 255); };
        out[i] = times_alpha(picture.rgba[i + 2]);
        out[i + 1] = times_alpha(picture.rgba[i + 1]);
        out[i + 2] = times_alpha(picture.rgba[i]);
        out[i + 3] = static_cast<uint8_t>(alpha);
    }
    const OwnedDc dc(CreateCompatibleDC(nullptr));
    if (!dc) return;
    const Selection selected(dc.get(), bitmap->bitmap.get());
    SIZE size{static_cast<LONG>(picture.width), static_cast<LONG>(picture.height)};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    UpdateLayeredWindow(window_->hwnd(), nullptr, nullptr, &size, dc.get(), &source, 0, &blend, ULW_ALPHA);
}

void Win32OverlayWindow::show_at(const OverlayPlacement& placement) {
    if (!window_) return;
    const int side = static_cast<int>(placement.size);
    SetWindowPos(window_->hwnd(), HWND_TOPMOST, placement.x, placement.y, side, side,
                 SWP_ASYNCWINDOWPOS | SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void Win32OverlayWindow::hide() {
    if (window_) ShowWindowAsync(window_->hwnd(), SW_HIDE);
}
