#include "platform/tray_icon.hpp"

bool opens_menu(const TrayIconEvent& event, bool menu_on_left_click) {
    const auto* click = std::get_if<TrayClick>(&event);
    if (!click || click->state != ButtonState::up) return false;
    return click->button == MouseButton::right || (click->button == MouseButton::left && menu_on_left_click);
}
