// The simulated magnifier: start-up failure, refusals and what ending it takes away.
#include "platform/sim/color_effect.hpp"

#include <gtest/gtest.h>

namespace {
constexpr std::array<float, 25> identity{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1,
                                         0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
constexpr std::array<float, 25> grey{0.2126f, 0.2126f, 0.2126f, 0, 0, 0.7152f, 0.7152f, 0.7152f, 0,
                                     0,       0.0722f, 0.0722f, 0.0722f, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                     0,       0,       1};

struct SimColorEffectTest : testing::Test {
    SimMachine machine;
    std::shared_ptr<SimWorld> world;
    std::unique_ptr<SimColorEffect> effect;

    void start_world() {
        world = std::make_shared<SimWorld>(machine, CallRecord::kept);
        effect = std::make_unique<SimColorEffect>(world);
    }
};
}  // namespace

TEST_F(SimColorEffectTest, AFailedStartAnswersItsCodeAndNothingReachesTheScreen) {
    machine.effect_init_error = 126;
    start_world();
    EXPECT_EQ(effect->initialize(), std::unexpected(126));
    EXPECT_EQ(effect->set_effect(grey), std::unexpected(color_effect_not_started));
    EXPECT_EQ(effect->set_transform(2.0f, 10, 20), std::unexpected(color_effect_not_started));
    EXPECT_EQ(world->screen().color_effect, std::nullopt);
    EXPECT_EQ(world->screen().transform, ZoomTransform{});
    EXPECT_EQ(world->events(),
              (std::vector<SimEvent>{EffectStart{false}, EffectWrite{grey, false},
                                     TransformWrite{{2.0f, 10, 20}, false}}));
}

TEST_F(SimColorEffectTest, ScriptedRefusalsKeepWhatWasOnScreen) {
    machine.effect_error = 5;
    machine.transform_error = 87;
    start_world();
    ASSERT_TRUE(effect->initialize());
    EXPECT_EQ(effect->set_effect(grey), std::unexpected(5));
    EXPECT_EQ(effect->set_transform(1.5f, 320, 180), std::unexpected(87));
    EXPECT_EQ(world->screen().color_effect, std::nullopt);
    EXPECT_EQ(world->screen().transform, ZoomTransform{});

    // A test may let Windows accept again while the program runs.
    world->with([](SimState& s) { s.machine.effect_error.reset(); });
    EXPECT_TRUE(effect->set_effect(grey));
    EXPECT_EQ(world->screen().color_effect, grey);
}

TEST_F(SimColorEffectTest, RestoringThenEndingIsRecordedInOrderAndClearsTheScreen) {
    machine.screen = {2560, 1440};
    start_world();
    EXPECT_EQ(effect->primary_screen_size(), (ScreenSize{2560, 1440}));
    ASSERT_TRUE(effect->initialize());
    ASSERT_TRUE(effect->set_effect(grey));
    ASSERT_TRUE(effect->set_transform(2.0f, 640, 360));
    EXPECT_EQ(world->screen().color_effect, grey);
    EXPECT_EQ(world->screen().transform, (ZoomTransform{2.0f, 640, 360}));

    ASSERT_TRUE(effect->set_effect(identity));
    ASSERT_TRUE(effect->set_transform(1.0f, 0, 0));
    effect->uninitialize();

    EXPECT_EQ(world->events(),
              (std::vector<SimEvent>{EffectStart{true}, EffectWrite{grey, true},
                                     TransformWrite{{2.0f, 640, 360}, true}, EffectWrite{identity, true},
                                     TransformWrite{{1.0f, 0, 0}, true}, EffectStop{}}));
    EXPECT_EQ(world->screen().color_effect, std::nullopt);
    EXPECT_EQ(effect->set_effect(grey), std::unexpected(color_effect_not_started));
}

TEST_F(SimColorEffectTest, EndingTakesAwayAnEffectThatWasNotPutBack) {
    start_world();
    ASSERT_TRUE(effect->initialize());
    ASSERT_TRUE(effect->set_effect(grey));
    ASSERT_TRUE(effect->set_transform(3.0f, 100, 50));
    effect->uninitialize();
    EXPECT_EQ(world->screen().color_effect, std::nullopt);
    EXPECT_EQ(world->screen().transform, ZoomTransform{});
}
