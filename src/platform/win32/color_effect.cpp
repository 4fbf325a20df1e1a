#include "platform/win32/color_effect.hpp"

#include <cstring>

#include "base/try.hpp"
#include "platform/win32/system_library.hpp"

namespace {
std::expected<void, WinError> answer(BOOL accepted) {
    if (accepted) return {};
    return std::unexpected(static_cast<WinError>(GetLastError()));
}
}  // namespace

std::expected<void, WinError> Win32ColorEffect::initialize() {
    auto library = load_system_library(L"magnification.dll");
    if (!library) return std::unexpected(static_cast<WinError>(library.error()));
    const auto start = library_function<BOOL(WINAPI*)()>(*library, "MagInitialize");
    const auto set_color_effect =
        library_function<decltype(set_color_effect_)>(*library, "MagSetFullscreenColorEffect");
    const auto set_transform =
        library_function<decltype(set_transform_)>(*library, "MagSetFullscreenTransform");
    const auto uninitialize = library_function<decltype(uninitialize_)>(*library, "MagUninitialize");
    if (!start || !set_color_effect || !set_transform || !uninitialize)
        return std::unexpected(static_cast<WinError>(ERROR_PROC_NOT_FOUND));
    TRY(answer(start()));

    library_ = std::move(*library);
    set_color_effect_ = set_color_effect;
    set_transform_ = set_transform;
    uninitialize_ = uninitialize;
    return {};
}

std::expected<void, WinError> Win32ColorEffect::set_effect(const std::array<float, 25>& matrix) {
    if (!set_color_effect_) return std::unexpected(color_effect_not_started);
    MagColorEffect effect;
    static_assert(sizeof effect.transform == sizeof matrix);
    std::memcpy(effect.transform, matrix.data(), sizeof effect.transform);
    return answer(set_color_effect_(&effect));
}

std::expected<void, WinError> Win32ColorEffect::set_transform(float level, int32_t x, int32_t y) {
    if (!set_transform_) return std::unexpected(color_effect_not_started);
    return answer(set_transform_(level, x, y));
}

void Win32ColorEffect::uninitialize() {
    if (uninitialize_) uninitialize_();
    set_color_effect_ = nullptr;
    set_transform_ = nullptr;
    uninitialize_ = nullptr;
    library_ = OwnedLibrary();
}

ScreenSize Win32ColorEffect::primary_screen_size() {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}
