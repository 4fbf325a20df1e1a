// Which virtual keys and mouse buttons raw input has seen go down and not yet come up.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>

#include "platform/raw_input.hpp"

// 256 flags indexed by virtual-key code, each read and written whole, without a lock and
// without ordering between flags: a reader may see a change one poll late, never half of one.
class RawKeyTable {
public:
    bool is_down(uint32_t virtual_key) const;  // false for codes of 256 and more
    void set(uint8_t virtual_key, bool down);

private:
    std::array<std::atomic<uint8_t>, 256> flags_{};
};

// The process's table: written by the raw-input reader, read by the hotkey loop.
extern RawKeyTable raw_key_state;

// Puts one record into the table. Left and right Shift, Control and Alt each set both their
// own flag and the shared one; a release of either clears the shared one. Keyboard codes of
// 0 and of 255 and more are not recorded; a mouse record's flags are applied button by
// button in order, so a press and a release in one record leave the button up.
void record_raw_input(const RawInputRecord& record, RawKeyTable& table);
