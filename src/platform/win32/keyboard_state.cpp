#include "platform/win32/keyboard_state.hpp"

#include <windows.h>

bool Win32KeyboardState::is_down(uint32_t virtual_key) {
    // The top bit is "down now"; the low bit only says it went down since some earlier call.
    return (static_cast<USHORT>(GetAsyncKeyState(static_cast<int>(virtual_key))) & 0x8000) != 0;
}
