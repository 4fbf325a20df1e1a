// Whether a key or mouse button is down right now, whichever program has the input.
#pragma once
#include <cstdint>

class KeyboardState {
public:
    virtual ~KeyboardState() = default;
    // `virtual_key` is a Windows virtual-key code; one Windows doesn't know is never down.
    virtual bool is_down(uint32_t virtual_key) = 0;
};
