// The colour-apply thread's work per message and per animation frame, on four simulated
// displays: from a message in hand to the last write Windows gets.
#include <benchmark/benchmark.h>

#include "engine/color_thread.hpp"
#include "platform/sim/color_effect.hpp"
#include "platform/sim/gamma_ramps.hpp"
#include "platform/sim/manual_clock.hpp"
#include "platform/sim/vibrance_driver.hpp"

namespace {

// Two looks that differ in every field, so each message changes the matrix, the curve and
// every ramp.
const Look look_a{.saturation = 130, .vibrance = 120, .brightness = 10, .contrast = 110, .gamma = 120,
                  .temperature = 20, .highlights = -30, .shadows = 40, .blacks = 10, .whites = 20,
                  .shadow_tint = 15, .highlight_tint = -10, .red = 105, .green = 98, .blue = 110};
const Look look_b{.saturation = 90, .vibrance = 140, .brightness = -5, .contrast = 95, .gamma = 85,
                  .temperature = -30, .highlights = 25, .shadows = -20, .blacks = -15, .whites = -10,
                  .shadow_tint = -20, .highlight_tint = 30, .red = 96, .green = 104, .blue = 92};

struct Desk {
    std::shared_ptr<SimWorld> world;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    ColorThread thread;

    Desk() : world(four_displays()), thread(platform(), std::make_shared<SharedEngineStatus>()) {
        thread.start();
    }

    static std::shared_ptr<SimWorld> four_displays() {
        SimMachine machine;
        for (int i = 0; i < 4; ++i)
            machine.displays.push_back({"\\\\.\\DISPLAY" + std::to_string(i + 1), gamma_ramp(0.9 + 0.1 * i)});
        return std::make_shared<SimWorld>(std::move(machine));
    }
    Platform platform() const {
        return Platform{
            .gamma_ramps = std::make_shared<SimGammaRamps>(world),
            .color_effect = std::make_shared<SimColorEffect>(world),
            .vibrance_driver = std::make_shared<SimVibranceDriver>(world),
            .clock = clock,
        };
    }
    void handle(ColorMsg message) {
        std::vector<ColorMsg> batch;
        batch.push_back(std::move(message));
        thread.handle(std::move(batch));
    }
};

void ApplyLookWithEveryFieldMoved(benchmark::State& state) {
    Desk desk;
    std::size_t iteration = 0;
    for (auto _ : state) {
        desk.handle(color_msg::Apply{++iteration % 2 ? look_a : look_b, std::nullopt, false, false});
        desk.thread.tick();
    }
}
BENCHMARK(ApplyLookWithEveryFieldMoved)->Unit(benchmark::kMicrosecond);

// The heaviest frame: the boost goes through the ramps after the look's own curve, and its
// tint's loss of colour through the filter, both mixed by the fade.
void DarkBoostFadeFrame(benchmark::State& state) {
    Desk desk;
    const BoostLook boost{DarkTint::Moonlight, 60, 20, true};
    bool boosted = false;
    for (auto _ : state) {
        if (!desk.thread.animating()) {
            boosted = !boosted;
            desk.handle(color_msg::Apply{look_a, boosted ? std::optional(boost) : std::nullopt, true, true});
        }
        desk.clock->advance(animation_wait);
        desk.thread.tick();
    }
}
BENCHMARK(DarkBoostFadeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
