#include "platform/window_icon.hpp"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/win32/handle.hpp"
#include "platform/win32/tray_icon.hpp"

namespace {

// The id by which Windows finds a program's application icon.
constexpr WORD application_icon_id = 32512;

int size_or_default(int reported) { return reported > 0 ? reported : 32; }

// The bitmap's pixels as 32-bit blue, green, red, alpha, top row first; as many as Windows
// delivered.
std::vector<uint8_t> read_pixels(HDC dc, HBITMAP bitmap, LONG width, LONG height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const int rows = GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    pixels.resize(static_cast<std::size_t>(std::max(rows, 0)) * static_cast<std::size_t>(width) * 4);
    return pixels;
}
}  // namespace

std::expected<RgbaImage, std::string> load_default_window_icon() {
    const int width = size_or_default(GetSystemMetrics(SM_CXICON));
    const int height = size_or_default(GetSystemMetrics(SM_CYICON));
    const OwnedIcon icon(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(application_icon_id),
                                                       IMAGE_ICON, width, height, LR_DEFAULTCOLOR)));
    if (!icon) return std::unexpected("The program has no icon resource.");
    ICONINFO parts{};
    if (!GetIconInfo(icon.get(), &parts)) return std::unexpected("Windows could not read the program's icon.");
    const OwnedGdiObject color(parts.hbmColor);
    const OwnedGdiObject mask(parts.hbmMask);
    if (!color) return std::unexpected("monochrome icons are not supported");

    BITMAP shape{};
    if (!GetObjectW(color.get(), sizeof shape, &shape) || shape.bmWidth <= 0 || shape.bmHeight <= 0)
        return std::unexpected("Windows could not read the program's icon.");
    const OwnedDc dc(CreateCompatibleDC(nullptr));
    if (!dc) return std::unexpected("Windows could not read the program's icon.");
    std::vector<uint8_t> pixels =
        read_pixels(dc.get(), static_cast<HBITMAP>(color.get()), shape.bmWidth, shape.bmHeight);
    if (pixels.size() != static_cast<std::size_t>(shape.bmWidth) * static_cast<std::size_t>(shape.bmHeight) * 4)
        return std::unexpected("Windows could not read the program's icon.");

    bool has_alpha = false;
    for (std::size_t i = 3; i < pixels.size() && !has_alpha; i += 4) has_alpha = pixels[i] != 0;
    // An icon from before alpha channels says which pixels show through its mask only.
    if (!has_alpha && mask) {
        const std::vector<uint8_t> shown =
            read_pixels(dc.get(), static_cast<HBITMAP>(mask.get()), shape.bmWidth, shape.bmHeight);
        for (std::size_t i = 0; i < std::min(pixels.size(), shown.size()); i += 4)
            pixels[i + 3] = shown[i] == 0 ? 255 : 0;
    }
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::swap(pixels[i], pixels[i + 2]);
    return RgbaImage{static_cast<uint32_t>(shape.bmWidth), static_cast<uint32_t>(shape.bmHeight), std::move(pixels)};
}
