/*
 * Builds the default simulated machine as plain data: two displays with their mode lists, current
 * modes and monitors, and an NVIDIA part for one of them. Short size-and-rate tables are spread
 * out into full mode lists, and the finished machine is returned by value, so each caller gets one
 * of its own to alter.
 */
#include "platform/sim/desktop.hpp"

#include <initializer_list>

namespace {
struct Offer {
    uint32_t width, height;
    // Only refers to the numbers in the caller's braces, which go when the full expression with
    // the call ends. The rates are copied into modes before that; an Offer must not be kept
    // longer.
    std::initializer_list<uint32_t> rates;
};

// Modes the way drivers list them: each size at 16 and at 32 bits per pixel, lowest first.
std::vector<SimMode> offered(std::initializer_list<Offer> offers) {
    // The bit depth changes outside the rates: 1280 by 720 with rates 60 and 120 gives 16 bits at
    // 60 and 120, then 32 bits at 60 and 120.
    std::vector<SimMode> modes;
    for (const Offer& offer : offers)
        for (uint32_t bits : {16u, 32u})
            for (uint32_t hz : offer.rates) modes.push_back({offer.width, offer.height, bits, hz});
    return modes;
}
}  // namespace

SimMachine plausible_desktop() {
    SimMachine machine;
    SimDisplay first, second;
    first.device = R"(\\.\DISPLAY1)";
    first.modes.description = "Display adapter";
    first.modes.primary = true;
    first.modes.modes = offered({{640, 480, {60}},
                                 {800, 600, {60}},
                                 {1024, 768, {60}},
                                 {1280, 720, {60, 120}},
                                 {1280, 960, {60}},
                                 {1280, 1024, {60}},
                                 {1440, 900, {60}},
                                 {1440, 1080, {60, 120}},
                                 {1680, 1050, {60}},
                                 {1920, 1080, {60, 100, 120, 144, 165}},
                                 {2560, 1440, {60, 100, 120, 144, 165}}});
    // One of the modes offered above; the size is repeated in machine.screen below, so change them
    // together.
    first.modes.current = SimMode{2560, 1440, 32, 165};
    first.modes.monitors = {SimDisplayMonitor{.friendly_name = "Gaming Monitor 27", .hdr = SimHdr{.supported = true}}};

    second.device = R"(\\.\DISPLAY2)";
    // A calibrated second screen, so a look is seen laid over a ramp of its own.
    second.start = gamma_ramp(1.08);
    second.modes.description = "Display adapter";
    second.modes.modes = offered({{640, 480, {60}},
                                  {800, 600, {60}},
                                  {1024, 768, {60}},
                                  {1280, 720, {60}},
                                  {1280, 1024, {60}},
                                  {1600, 900, {60}},
                                  {1920, 1080, {50, 60}}});
    second.modes.current = SimMode{1920, 1080, 32, 60};
    second.modes.monitors = {SimDisplayMonitor{.friendly_name = "Office Monitor 24"}};
    machine.displays = {first, second};
    machine.screen = {2560, 1440};

    SimNvDisplay on_nvidia;
    // The same device name ties the NVIDIA entry to the second display; the first has no such
    // entry.
    on_nvidia.name = second.device;
    on_nvidia.min = 0;
    on_nvidia.max = 63;
    on_nvidia.level = 0;
    machine.nvidia = SimNvidia{};
    machine.nvidia->displays = {on_nvidia};
    return machine;
}
