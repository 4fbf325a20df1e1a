// The simulated displays: ramps read and written, and refused beyond a display's limit.
#include "platform/sim/gamma_ramps.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// `from` moved towards `to` by the share s, as a weaker tone curve does.
Ramp toward(const Ramp& from, const Ramp& to, double s) {
    Ramp out;
    for (std::size_t c = 0; c < 3; ++c)
        for (std::size_t i = 0; i < 256; ++i)
            out[c][i] = static_cast<uint16_t>(std::lround(from[c][i] + s * (to[c][i] - from[c][i])));
    return out;
}

SimDisplay display(std::string device, Ramp start = gamma_ramp(),
                   std::optional<uint16_t> max_stray = std::nullopt) {
    SimDisplay d;
    d.device = std::move(device);
    d.start = start;
    d.max_stray = max_stray;
    return d;
}

std::shared_ptr<SimWorld> world_of(std::vector<SimDisplay> displays) {
    SimMachine machine;
    machine.displays = std::move(displays);
    return std::make_shared<SimWorld>(std::move(machine), CallRecord::kept);
}
}  // namespace

TEST(SimGammaRamps, TriesWeakerStrengthsUntilOneStaysWithinTheLimit) {
    // The curve gamma 2 strays 16384 at most from the straight ramp, so the strengths
    // 1, 0.75, 0.5, 0.3 and 0.15 stray about 16384, 12288, 8192, 4915 and 2458.
    const Ramp start = gamma_ramp();
    const Ramp curve = gamma_ramp(2.0);
    const double strengths[] = {1.0, 0.75, 0.5, 0.3, 0.15};
    struct Case {
        std::optional<uint16_t> limit;
        std::optional<double> first_accepted;
    };
    const Case cases[] = {
        {std::nullopt, 1.0}, {20000, 1.0}, {12288, 0.75}, {5000, 0.3}, {2000, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit.value_or(65535));
        auto world = world_of({display(R"(\\.\DISPLAY1)", start, c.limit)});
        SimGammaRamps ramps(world);
        std::vector<SimEvent> expected;
        std::optional<double> accepted;
        for (double s : strengths) {
            const Ramp ramp = toward(start, curve, s);
            const bool ok = ramps.write({R"(\\.\DISPLAY1)"}, ramp);
            expected.push_back(RampWrite{R"(\\.\DISPLAY1)", ramp, ok});
            if (ok) {
                accepted = s;
                break;
            }
        }
        EXPECT_EQ(accepted, c.first_accepted);
        EXPECT_EQ(world->events(), expected);
        const Ramp on_screen = accepted ? toward(start, curve, *accepted) : start;
        EXPECT_EQ(ramps.read({R"(\\.\DISPLAY1)"}), on_screen);
    }
}

TEST(SimGammaRamps, MeasuresTheLimitFromTheDisplaysOwnStartingRamp) {
    const Ramp calibrated = gamma_ramp(1.3);
    auto world = world_of({display(R"(\\.\DISPLAY1)", calibrated, 0)});
    SimGammaRamps ramps(world);
    EXPECT_TRUE(ramps.write({R"(\\.\DISPLAY1)"}, calibrated));
    EXPECT_FALSE(ramps.write({R"(\\.\DISPLAY1)"}, gamma_ramp()));
    EXPECT_EQ(world->screen().displays.at(0).ramp, calibrated);
}

TEST(SimGammaRamps, KeepsEachDisplaysOwnRampAndReadability) {
    SimDisplay hidden = display(R"(\\.\DISPLAY2)", gamma_ramp(0.8));
    hidden.readable = false;
    auto world = world_of({display(R"(\\.\DISPLAY1)", gamma_ramp(1.2)), hidden});
    SimGammaRamps ramps(world);

    EXPECT_EQ(ramps.attached(), (std::vector<DisplayDevice>{{R"(\\.\DISPLAY1)"}, {R"(\\.\DISPLAY2)"}}));
    EXPECT_EQ(ramps.read({R"(\\.\DISPLAY1)"}), gamma_ramp(1.2));
    EXPECT_EQ(ramps.read({R"(\\.\DISPLAY2)"}), std::nullopt);
    EXPECT_EQ(world->screen().displays.at(1).ramp, gamma_ramp(0.8));
}

TEST(SimGammaRamps, AnUnknownDisplayHasNoDeviceContext) {
    auto world = world_of({display(R"(\\.\DISPLAY1)")});
    SimGammaRamps ramps(world);
    EXPECT_EQ(ramps.read({R"(\\.\DISPLAY9)"}), std::nullopt);
    EXPECT_FALSE(ramps.write({R"(\\.\DISPLAY9)"}, gamma_ramp(2.0)));
    EXPECT_TRUE(world->events().empty());
}

TEST(SimGammaRamps, ListsOnlyTheFirstSixteenDisplays) {
    std::vector<SimDisplay> displays;
    for (int i = 1; i <= 20; ++i) displays.push_back(display(R"(\\.\DISPLAY)" + std::to_string(i)));
    SimGammaRamps ramps(world_of(displays));
    const auto attached = ramps.attached();
    ASSERT_EQ(attached.size(), 16u);
    EXPECT_EQ(attached.back().name, R"(\\.\DISPLAY16)");
}
