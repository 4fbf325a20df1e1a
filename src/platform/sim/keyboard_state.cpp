/*
 * Checks a key against the shared desktop's held keys, counting each query.
 */
#include "platform/sim/keyboard_state.hpp"

bool SimKeyboardState::is_down(uint32_t virtual_key) {
    return desktop_->with([&](LiveDesktopState& d) {
        ++d.key_reads;
        return d.keys_down.contains(virtual_key);
    });
}
