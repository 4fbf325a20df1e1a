// The magnifier's full-screen colour effect and zoom, from magnification.dll. mingw has no
// import library for it, so it is loaded when the magnifier starts.
#pragma once
#include "platform/color_effect.hpp"
#include "platform/win32/handle.hpp"

class Win32ColorEffect : public ColorEffect {
public:
    std::expected<void, WinError> initialize() override;
    std::expected<void, WinError> set_effect(const std::array<float, 25>& matrix) override;
    std::expected<void, WinError> set_transform(float level, int32_t x, int32_t y) override;
    void uninitialize() override;
    ScreenSize primary_screen_size() override;

private:
    struct MagColorEffect {
        float transform[5][5];
    };

    // Empty, and the functions null, while the magnifier is not started.
    OwnedLibrary library_;
    BOOL(WINAPI* set_color_effect_)(MagColorEffect*) = nullptr;
    BOOL(WINAPI* set_transform_)(float, int, int) = nullptr;
    BOOL(WINAPI* uninitialize_)() = nullptr;
};
