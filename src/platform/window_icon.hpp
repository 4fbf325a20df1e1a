// The program's own icon, as its windows and its tray icon show it by default.
#pragma once
#include <expected>
#include <string>

#include "platform/rgba_image.hpp"

// Windows: the executable's icon resource 32512 at the system's large icon size (32 × 32
// when the system reports none), as straight RGBA. The sentence says why there is none;
// nobody is told, the windows just go without. Linux programs carry no icon resource.
std::expected<RgbaImage, std::string> load_default_window_icon();
