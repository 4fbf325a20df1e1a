// Windows' asynchronous key state.
#pragma once
#include "platform/keyboard_state.hpp"

class Win32KeyboardState : public KeyboardState {
public:
    bool is_down(uint32_t virtual_key) override;
};
