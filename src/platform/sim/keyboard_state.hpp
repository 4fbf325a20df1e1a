// The simulated desktop's keys and mouse buttons held down.
#pragma once
#include <memory>

#include "platform/keyboard_state.hpp"
#include "platform/sim/live_desktop.hpp"

class SimKeyboardState : public KeyboardState {
public:
    explicit SimKeyboardState(std::shared_ptr<LiveDesktop> desktop) : desktop_(std::move(desktop)) {}
    bool is_down(uint32_t virtual_key) override;  // counted in key_reads

private:
    std::shared_ptr<LiveDesktop> desktop_;
};
