// The application's fixed names.
#pragma once
#include <string_view>

inline constexpr std::string_view product_name = "Brivel Hueloft";
inline constexpr std::string_view app_identifier = "app.brivel.hueloft";
// The window that shows the front end; the tray, the close handling and the commands find
// it by this label.
inline constexpr std::string_view main_window_label = "main";
