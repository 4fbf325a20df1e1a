// The simulated NVIDIA driver: what can be missing, each display's range, and refusals.
#include "platform/sim/vibrance_driver.hpp"

#include <gtest/gtest.h>

namespace {
SimNvDisplay nv_display(std::optional<std::string> name, uint32_t min, uint32_t max, uint32_t level) {
    SimNvDisplay d;
    d.name = std::move(name);
    d.min = min;
    d.max = max;
    d.level = level;
    return d;
}

std::shared_ptr<SimWorld> world_with(std::optional<SimNvidia> nvidia) {
    SimMachine machine;
    machine.nvidia = std::move(nvidia);
    return std::make_shared<SimWorld>(std::move(machine), CallRecord::kept);
}

SimNvidia two_displays() {
    SimNvidia driver;
    driver.displays = {nv_display("Left", 0, 63, 0), nv_display("Right", 0, 100, 50)};
    return driver;
}
}  // namespace

TEST(SimVibranceDriver, LoadSaysWhatIsMissing) {
    SimNvidia no_entry;
    no_entry.query_interface = false;
    SimNvidia two_missing;  // the first of the required functions, in the order asked, is named
    two_missing.missing_functions = {nvapi_id::set_vibrance, nvapi_id::get_vibrance};
    SimNvidia no_name;
    no_name.missing_functions = {nvapi_id::display_name};
    struct Case {
        const char* what;
        std::optional<SimNvidia> nvidia;
        std::expected<void, DriverMissing> want;
    };
    const Case cases[] = {
        {"no library", std::nullopt, std::unexpected(DriverMissing{DriverMissing::What::library})},
        {"no entry point", no_entry, std::unexpected(DriverMissing{DriverMissing::What::query_interface})},
        {"two functions missing", two_missing,
         std::unexpected(DriverMissing{DriverMissing::What::function, nvapi_id::get_vibrance})},
        {"only the name missing", no_name, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto world = world_with(c.nvidia);
        SimVibranceDriver driver(world);
        EXPECT_EQ(driver.load(), c.want);
        EXPECT_EQ(world->with([](SimState& s) { return s.driver_loaded; }), c.want.has_value());
    }
}

TEST(SimVibranceDriver, EnumeratesDisplaysWithTheirOwnRanges) {
    auto world = world_with(two_displays());
    SimVibranceDriver driver(world);
    ASSERT_TRUE(driver.load());
    EXPECT_EQ(driver.initialize(), 0);

    std::vector<NvDisplayHandle> handles;
    for (uint32_t i = 0; i < 16; ++i) {
        const auto handle = driver.display_handle(i);
        if (!handle) break;
        handles.push_back(*handle);
    }
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_EQ(driver.display_name(handles[0]), "Left");
    EXPECT_EQ(driver.vibrance(handles[0]), (VibranceInfo{0, 0, 63}));
    EXPECT_EQ(driver.vibrance(handles[1]), (VibranceInfo{50, 0, 100}));

    EXPECT_EQ(driver.set_vibrance(handles[0], 32), 0);
    EXPECT_EQ(driver.set_vibrance(handles[1], 101), sim_level_out_of_range);
    EXPECT_EQ(driver.vibrance(handles[0])->current, 32u);
    EXPECT_EQ(world->screen().vibrance,
              (std::vector<SimScreen::Vibrance>{{"Left", 32}, {"Right", 50}}));
    EXPECT_EQ(world->events(),
              (std::vector<SimEvent>{VibranceWrite{0, 32, true}, VibranceWrite{1, 101, false}}));
}

TEST(SimVibranceDriver, ScriptedFailuresOfOneDisplayLeaveTheOthers) {
    SimNvidia driver_setup = two_displays();
    driver_setup.displays[0].read_status = -6;
    driver_setup.displays[0].set_status = -9;
    driver_setup.displays[1].name.reset();
    driver_setup.init_status = 0;
    auto world = world_with(driver_setup);
    SimVibranceDriver driver(world);
    ASSERT_TRUE(driver.load());

    EXPECT_EQ(driver.vibrance(1), std::unexpected(-6));
    EXPECT_EQ(driver.set_vibrance(1, 10), -9);
    EXPECT_EQ(driver.set_vibrance(2, 80), 0);
    EXPECT_EQ(driver.display_name(2), std::nullopt);
    EXPECT_EQ(world->screen().vibrance,
              (std::vector<SimScreen::Vibrance>{{"Left", 0}, {std::nullopt, 80}}));
}

TEST(SimVibranceDriver, AnswersInitialiseWithTheScriptedStatus) {
    SimNvidia driver_setup = two_displays();
    driver_setup.init_status = -3;
    SimVibranceDriver driver(world_with(driver_setup));
    ASSERT_TRUE(driver.load());
    EXPECT_EQ(driver.initialize(), -3);
}

TEST(SimVibranceDriver, NoNameWithoutTheNameFunction) {
    SimNvidia driver_setup = two_displays();
    driver_setup.missing_functions = {nvapi_id::display_name};
    SimVibranceDriver driver(world_with(driver_setup));
    ASSERT_TRUE(driver.load());
    EXPECT_EQ(driver.display_name(1), std::nullopt);
}

TEST(SimVibranceDriver, CallsOutsideLoadAndReleaseNeverReachTheDriver) {
    auto world = world_with(two_displays());
    SimVibranceDriver driver(world);
    EXPECT_EQ(driver.initialize(), vibrance_driver_not_loaded);
    EXPECT_EQ(driver.display_handle(0), std::nullopt);

    ASSERT_TRUE(driver.load());
    driver.release();
    driver.release();
    EXPECT_FALSE(world->with([](SimState& s) { return s.driver_loaded; }));
    EXPECT_EQ(driver.display_handle(0), std::nullopt);
    EXPECT_EQ(driver.display_name(1), std::nullopt);
    EXPECT_EQ(driver.vibrance(1), std::unexpected(vibrance_driver_not_loaded));
    EXPECT_EQ(driver.set_vibrance(1, 10), vibrance_driver_not_loaded);
    EXPECT_TRUE(world->events().empty());
}

TEST(SimVibranceDriver, HandsOutMoreThanSixteenHandles) {
    SimNvidia many;
    many.displays.assign(20, nv_display("Panel", 0, 63, 0));
    SimVibranceDriver driver(world_with(many));
    ASSERT_TRUE(driver.load());
    EXPECT_TRUE(driver.display_handle(19));
    EXPECT_FALSE(driver.display_handle(20));
}
