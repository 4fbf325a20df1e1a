#include "platform/sim/desktop.hpp"

SimMachine plausible_desktop() {
    SimMachine machine;
    SimDisplay first, second;
    first.device = R"(\\.\DISPLAY1)";
    second.device = R"(\\.\DISPLAY2)";
    // A calibrated second screen, so a look is seen laid over a ramp of its own.
    second.start = gamma_ramp(1.08);
    machine.displays = {first, second};
    machine.screen = {2560, 1440};

    SimNvDisplay on_nvidia;
    on_nvidia.name = second.device;
    on_nvidia.min = 0;
    on_nvidia.max = 63;
    on_nvidia.level = 0;
    machine.nvidia = SimNvidia{};
    machine.nvidia->displays = {on_nvidia};
    return machine;
}
