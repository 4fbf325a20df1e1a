/*
 * Keeps a down flag per virtual key, filled from keyboard and mouse records. A record is sorted by
 * its kind, translated to virtual-key codes and stored through set, which is_down reads from other
 * threads.
 */
#include "switcher/raw_key_table.hpp"

#include <utility>

RawKeyTable raw_key_state;

bool RawKeyTable::is_down(uint32_t virtual_key) const {
    // The bound is checked first, since codes come in as 32-bit numbers.
    return virtual_key < flags_.size() && flags_[virtual_key].load(std::memory_order_relaxed) != 0;
}

void RawKeyTable::set(uint8_t virtual_key, bool down) {
    flags_[virtual_key].store(down ? 1 : 0, std::memory_order_relaxed);
}

namespace {

constexpr uint16_t key_break = 0x1;  // RI_KEY_BREAK
constexpr uint16_t key_e0 = 0x2;     // RI_KEY_E0
constexpr uint16_t right_shift_make_code = 54;

void record_key(const RawKeyboardRecord& key, RawKeyTable& table) {
    // What passes is 1 to 254, so the narrowing to uint8_t below loses nothing.
    if (key.vkey == 0 || key.vkey >= 255) return;
    const bool down = (key.flags & key_break) == 0;
    const bool e0 = (key.flags & key_e0) != 0;
    const auto both = [&](uint8_t shared, uint8_t left, uint8_t right, bool is_right) {
        table.set(shared, down);
        table.set(is_right ? right : left, down);
    };
    switch (key.vkey) {
        // The E0 flag doesn't tell the two Shifts apart, so the make code does: code 16 with make
        // code 54 sets 16 and 161.
        case 16: both(16, 160, 161, key.make_code == right_shift_make_code); break;
        case 17: both(17, 162, 163, e0); break;
        case 18: both(18, 164, 165, e0); break;
        default: table.set(static_cast<uint8_t>(key.vkey), down);
    }
}

void record_buttons(const RawMouseRecord& mouse, RawKeyTable& table) {
    // RI_MOUSE_BUTTON_1_DOWN .. RI_MOUSE_BUTTON_5_UP: a down and an up bit per button.
    constexpr std::array<std::pair<uint8_t, uint8_t>, 5> buttons{{{0, 1}, {2, 2}, {4, 4}, {6, 5}, {8, 6}}};
    // Each pair is the down bit and the virtual key, with the up bit one higher: flag 0x20 is bit
    // 5, which releases key 4.
    for (const auto& [bit, vkey] : buttons) {
        if (mouse.button_flags & (1u << bit)) table.set(vkey, true);
        if (mouse.button_flags & (1u << (bit + 1))) table.set(vkey, false);
    }
}

}  // namespace

void record_raw_input(const RawInputRecord& record, RawKeyTable& table) {
    if (const auto* key = std::get_if<RawKeyboardRecord>(&record)) record_key(*key, table);
    else record_buttons(std::get<RawMouseRecord>(record), table);
}
