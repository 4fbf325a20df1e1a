// The simulated world as a whole: one record in call order when asked for, and the screen's
// watcher, which sees each change whole.
#include <gtest/gtest.h>

#include "platform/sim/color_effect.hpp"
#include "platform/sim/gamma_ramps.hpp"
#include "platform/sim/screen_changes.hpp"
#include "platform/sim/vibrance_driver.hpp"

namespace {
SimMachine one_of_each() {
    SimMachine machine;
    SimDisplay display;
    display.device = R"(\\.\DISPLAY1)";
    machine.displays = {display};
    machine.nvidia = SimNvidia{};
    SimNvDisplay panel;
    panel.name = "Panel";
    machine.nvidia->displays = {panel};
    return machine;
}
}  // namespace

TEST(SimWorld, RecordsEveryAreasWritesInOneOrder) {
    auto world = std::make_shared<SimWorld>(one_of_each(), CallRecord::kept);
    SimGammaRamps ramps(world);
    SimColorEffect effect(world);
    SimVibranceDriver driver(world);
    std::array<float, 25> dim{};
    dim[0] = dim[6] = dim[12] = 0.5f;
    dim[18] = dim[24] = 1.0f;

    ASSERT_TRUE(effect.initialize());
    ASSERT_TRUE(driver.load());
    ASSERT_TRUE(effect.set_transform(1.25f, 192, 108));
    ASSERT_TRUE(effect.set_effect(dim));
    ASSERT_TRUE(ramps.write({R"(\\.\DISPLAY1)"}, gamma_ramp(1.4)));
    ASSERT_EQ(driver.set_vibrance(1, 40), 0);
    ASSERT_TRUE(ramps.write({R"(\\.\DISPLAY1)"}, gamma_ramp()));

    EXPECT_EQ(world->events(),
              (std::vector<SimEvent>{
                  EffectStart{true}, TransformWrite{{1.25f, 192, 108}, true}, EffectWrite{dim, true},
                  RampWrite{R"(\\.\DISPLAY1)", gamma_ramp(1.4), true}, VibranceWrite{0, 40, true},
                  RampWrite{R"(\\.\DISPLAY1)", gamma_ramp(), true}}));
}

TEST(SimWorld, TheWatcherSeesTheStartAndEachChangeOfTheScreen) {
    auto world = std::make_shared<SimWorld>(one_of_each());
    world->with([](SimState& s) { s.machine.displays[0].max_stray = 100; });
    std::vector<SimScreen> seen;
    world->watch([&](const SimScreen& screen) { seen.push_back(screen); });
    SimGammaRamps ramps(world);
    SimVibranceDriver driver(world);
    ASSERT_TRUE(driver.load());

    EXPECT_FALSE(ramps.write({R"(\\.\DISPLAY1)"}, gamma_ramp(2.0)));  // refused: no change
    EXPECT_TRUE(ramps.read({R"(\\.\DISPLAY1)"}));                      // a read changes nothing
    EXPECT_EQ(driver.set_vibrance(1, 30), 0);
    // Someone else changes the ramp behind the program's back.
    world->with([](SimState& s) { s.ramps[0] = gamma_ramp(1.01); });

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].displays.at(0).ramp, gamma_ramp());
    EXPECT_EQ(seen[0].vibrance.at(0).level, 0u);
    EXPECT_EQ(seen[1].vibrance.at(0).level, 30u);
    EXPECT_EQ(seen[2].displays.at(0).ramp, gamma_ramp(1.01));
    EXPECT_EQ(seen[2], world->screen());
}

TEST(SimWorld, KeepsNoRecordOfCallsUnlessAsked) {
    // The program on the simulated machine sets a ramp per display for every preview; a
    // record of them all would grow for as long as it runs.
    auto world = std::make_shared<SimWorld>(one_of_each());
    SimGammaRamps ramps(world);
    SimColorEffect effect(world);
    ASSERT_TRUE(effect.initialize());
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(ramps.write({R"(\\.\DISPLAY1)"}, gamma_ramp(1.0 + i / 100.0)));
    EXPECT_TRUE(world->events().empty());
    EXPECT_EQ(world->screen().displays.at(0).ramp, gamma_ramp(1.99));
}

TEST(SimWorld, AChangeOfManyCallsIsSeenOnceAfterItsLastCall) {
    auto world = std::make_shared<SimWorld>(one_of_each());
    std::vector<SimScreen> seen;
    world->watch([&](const SimScreen& screen) { seen.push_back(screen); });
    SimGammaRamps ramps(world);
    SimColorEffect effect(world);
    SimScreenChanges changes(world);
    ASSERT_TRUE(effect.initialize());
    std::array<float, 25> dim{};
    dim[0] = dim[6] = dim[12] = 0.5f;
    dim[18] = dim[24] = 1.0f;

    {
        const ScreenChange change(&changes);
        ASSERT_TRUE(effect.set_effect(dim));
        {
            const ScreenChange inner(&changes);  // only the outermost change counts
            ASSERT_TRUE(ramps.write({R"(\\.\DISPLAY1)"}, gamma_ramp(1.4)));
        }
        EXPECT_EQ(seen.size(), 1u) << "nothing is seen before the change ends";
        ASSERT_TRUE(effect.set_transform(1.5f, 10, 20));
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], world->screen());
    EXPECT_EQ(seen[1].color_effect, dim);
    EXPECT_EQ(seen[1].transform, (ZoomTransform{1.5f, 10, 20}));

    {
        // A change that ends where it began shows nothing new.
        const ScreenChange change(&changes);
        ASSERT_TRUE(ramps.write({R"(\\.\DISPLAY1)"}, gamma_ramp()));
        ASSERT_TRUE(ramps.write({R"(\\.\DISPLAY1)"}, gamma_ramp(1.4)));
    }
    EXPECT_EQ(seen.size(), 2u);
    // Outside a change every call stands alone.
    ASSERT_TRUE(ramps.write({R"(\\.\DISPLAY1)"}, gamma_ramp()));
    EXPECT_EQ(seen.size(), 3u);
}
