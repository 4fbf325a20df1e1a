// NVIDIA vibrance: percentages onto each display's own range and back, starting the driver,
// setting only what changes, putting levels back, and the texts it reports.
#include "engine/nvidia_vibrance.hpp"

#include <gtest/gtest.h>

#include "platform/sim/vibrance_driver.hpp"

// The upper half of the percentages, 50 to 100, spans the display's range: level = min + (percent
// - 50) * (max - min) / 50, rounded to nearest. For 20..220 at 60 that is 20 + 10 * 200 / 50 = 60.
// Rounding can lose the percentage on the way back: in 7..8, 74 gives 7.48, so level 7, which
// reads as 50. In the widest range the product 50 * 4294967295 doesn't fit in 32 bits.
TEST(VibranceLevels, PercentagesMapOntoTheDisplaysRangeAndBack) {
    struct Case {
        const char* name;
        uint32_t min, max;
        uint8_t percent;
        uint32_t level;
        uint8_t back;
    };
    const Case cases[] = {
        {"0..63 at 50", 0, 63, 50, 0, 50},
        {"0..63 at 75: 31.5 rounds up", 0, 63, 75, 32, 75},
        {"0..63 at 100", 0, 63, 100, 63, 100},
        {"below 50 counts as 50", 0, 63, 10, 0, 50},
        {"above 100 counts as 100", 0, 63, 200, 63, 100},
        {"20..220 at 60", 20, 220, 60, 60, 60},
        {"20..220 at 75", 20, 220, 75, 120, 75},
        {"20..220 at 100", 20, 220, 100, 220, 100},
        {"a range of one step", 7, 8, 74, 7, 50},
        {"the widest range", 0, 4294967295u, 100, 4294967295u, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NvTarget target{"display", 1, c.min, c.max, c.min, c.min};
        const uint32_t level = vibrance_level(target, c.percent);
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(vibrance_percent(level, c.min, c.max), c.back);
    }
}

TEST(VibranceLevels, LevelsOutsideTheRangeShowAsItsEnds) {
    EXPECT_EQ(vibrance_percent(5, 20, 220), 50);
    EXPECT_EQ(vibrance_percent(999, 20, 220), 100);
    // A span of 0 can't be divided by, so the expected answer is a plain 50.
    EXPECT_EQ(vibrance_percent(30, 40, 40), 50);  // no range at all
}

TEST(VibranceText, DebugTextOfTheStatusList) {
    // Quotes and backslashes in a name come out escaped, so the end of the name stays clear in the
    // text.
    const NvDisplay main{"Main \"4K\" \\ left", 58, 75};
    EXPECT_EQ(fmt_nv_display(main),
              R"(NvDisplay { name: "Main \"4K\" \\ left", original_pct: 58, current_pct: 75 })");
    EXPECT_EQ(fmt_nv_displays({}), "[]");
    EXPECT_EQ(fmt_nv_displays({{"A", 50, 50}, {"B", 100, 60}}),
              R"([NvDisplay { name: "A", original_pct: 50, current_pct: 50 }, )"
              R"(NvDisplay { name: "B", original_pct: 100, current_pct: 60 }])");
}

namespace {
SimNvDisplay nv(std::optional<std::string> name, uint32_t min, uint32_t max, uint32_t level) {
    SimNvDisplay d;
    d.name = std::move(name);
    d.min = min;
    d.max = max;
    d.level = level;
    return d;
}

// A simulated NVIDIA machine for each test. The world and driver are null until machine() or
// started() has run, so one of them comes before the other helpers.
struct Vibrance : testing::Test {
    std::shared_ptr<SimWorld> world;
    std::shared_ptr<SimVibranceDriver> driver;

    // Without a value the machine has no NVIDIA library at all. Each call replaces the world, so
    // loaded(), levels() and writes() then tell of the new one. The calls are kept because
    // writes() looks them up afterwards.
    void machine(std::optional<SimNvidia> nvidia) {
        SimMachine m;
        m.nvidia = std::move(nvidia);
        world = std::make_shared<SimWorld>(std::move(m), CallRecord::kept);
        driver = std::make_shared<SimVibranceDriver>(world);
    }
    NvidiaState started(SimNvidia nvidia) {
        machine(std::move(nvidia));
        auto state = start_nvidia_vibrance(driver);
        EXPECT_TRUE(state) << state.error();
        return std::move(*state);
    }
    bool loaded() { return world->with([](SimState& s) { return s.driver_loaded; }); }
    std::vector<uint32_t> levels() { return world->with([](SimState& s) { return s.vibrance; }); }
    // Picks the vibrance writes out of the world's events. The list grows over the whole test and
    // isn't emptied by reading, so an unchanged size means that nothing was written since.
    std::vector<VibranceWrite> writes() {
        std::vector<VibranceWrite> out;
        for (const auto& e : world->events())
            if (const auto* w = std::get_if<VibranceWrite>(&e)) out.push_back(*w);
        return out;
    }
    // Changes the level in the world directly, past the NvidiaState, which goes on holding the old
    // level until it is refreshed.
    void set_user_level(std::size_t display, uint32_t level) {
        world->with([&](SimState& s) { s.vibrance[display] = level; });
    }
};

// Left starts at the bottom of its range, 50 percent, and Right at 120 of 20..220, 75 percent.
// Asking for 75 therefore changes one and leaves the other.
SimNvidia left_and_right() {
    SimNvidia nvidia;
    nvidia.displays = {nv("Left", 0, 63, 0), nv("Right", 20, 220, 120)};
    return nvidia;
}
}  // namespace

TEST_F(Vibrance, AStartThatFailsSaysWhyAndReleasesTheDriver) {
    SimNvidia no_entry;
    no_entry.query_interface = false;
    SimNvidia no_set;
    no_set.missing_functions = {nvapi_id::set_vibrance};
    SimNvidia no_init;
    no_init.missing_functions = {nvapi_id::initialize};
    SimNvidia init_fails = left_and_right();
    init_fails.init_status = -3;
    SimNvidia none_supports;
    SimNvDisplay unreadable = nv("Broken", 0, 63, 0);
    unreadable.read_status = -6;
    // Flat has no range and Broken can't be read, so neither counts, and the start ends with the
    // same text as on a machine without displays.
    none_supports.displays = {nv("Flat", 40, 40, 40), unreadable};
    struct Case {
        const char* name;
        std::optional<SimNvidia> nvidia;
        const char* text;
    };
    // A missing function is named by its id in eight hex digits, leading zero included.
    const Case cases[] = {
        {"no library", std::nullopt, "No NVIDIA driver found (nvapi64.dll)."},
        {"no entry point", no_entry, "nvapi64.dll has no nvapi_QueryInterface."},
        {"no set function", no_set, "NVIDIA driver is missing function 0x172409B4."},
        {"no initialise function", no_init, "NVIDIA driver is missing function 0x0150E828."},
        {"initialise fails", init_fails, "NVIDIA driver didn't start (nvapi status -3)."},
        {"no display supports it", none_supports, "No NVIDIA-driven display supports Digital Vibrance."},
        {"no displays", SimNvidia{}, "No NVIDIA-driven display supports Digital Vibrance."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        machine(c.nvidia);
        const auto state = start_nvidia_vibrance(driver);
        ASSERT_FALSE(state);
        EXPECT_EQ(state.error(), c.text);
        // The failed result is still in scope here, so the start itself has to have released the
        // library.
        EXPECT_FALSE(loaded());
    }
}

TEST_F(Vibrance, StartListsTheDisplaysThatSupportItWithTheirNames) {
    SimNvidia nvidia;
    // Flat is left out because its min equals its max. The second display's level 50 of 0..100
    // shows as 50 + 50 * 50 / 100 = 75 percent.
    nvidia.displays = {nv("Left", 0, 63, 0), nv(std::nullopt, 0, 100, 50), nv("Flat", 9, 9, 9),
                       nv(std::nullopt, 0, 63, 63)};
    NvidiaState state = started(nvidia);
    ASSERT_EQ(state.targets().size(), 3u);
    // The fallback names count every display the driver listed, the skipped one too.
    EXPECT_EQ(vibrance_status_list(state.targets()),
              (std::vector<NvDisplay>{{"Left", 50, 50}, {"NVIDIA display 2", 75, 75},
                                      {"NVIDIA display 4", 100, 100}}));
    EXPECT_TRUE(loaded());

    SimNvidia nameless = nvidia;
    // Names are optional: without this function the start still succeeds, and even Left gets a
    // numbered name.
    nameless.missing_functions = {nvapi_id::display_name};
    NvidiaState without_names = started(nameless);
    EXPECT_EQ(without_names.targets().front().name, "NVIDIA display 1");
}

TEST_F(Vibrance, OnlyTheFirstSixteenDisplaysCount) {
    SimNvidia many;
    // One display more than the limit; the extra one is dropped without failing the start.
    for (int i = 0; i < 17; ++i) many.displays.push_back(nv(std::nullopt, 0, 63, 0));
    EXPECT_EQ(started(many).targets().size(), 16u);
}

TEST_F(Vibrance, TheLibraryIsReleasedWhenTheStateGoes) {
    {
        NvidiaState state = started(left_and_right());
        // The state has been moved out of started() by now, so this also shows that the emptied
        // source didn't release the library when it was destroyed.
        EXPECT_TRUE(loaded());
    }
    EXPECT_FALSE(loaded());
}

TEST_F(Vibrance, SetsOnlyTheLevelsThatChangeAndPutsTheOriginalsBack) {
    NvidiaState state = started(left_and_right());
    // Right is already at 75 percent of 20..220.
    EXPECT_EQ(apply_vibrance(state, true, 75), std::nullopt);
    // Left goes to 25 * 63 / 50 = 31.5, rounded up to 32.
    EXPECT_EQ(writes(), (std::vector<VibranceWrite>{{0, 32, true}}));
    EXPECT_EQ(apply_vibrance(state, true, 75), std::nullopt);
    EXPECT_EQ(writes().size(), 1u);

    EXPECT_EQ(apply_vibrance(state, true, 100), std::nullopt);
    EXPECT_EQ(levels(), (std::vector<uint32_t>{63, 220}));
    // The originals stay as read at the start, whatever has been applied since.
    EXPECT_EQ(vibrance_status_list(state.targets()),
              (std::vector<NvDisplay>{{"Left", 50, 100}, {"Right", 75, 100}}));

    // When switched off, the percentage plays no part: Right returns to its original 120, not to
    // 20, where 0 percent would put it.
    EXPECT_EQ(apply_vibrance(state, false, 0), std::nullopt);
    EXPECT_EQ(levels(), (std::vector<uint32_t>{0, 120}));
}

TEST_F(Vibrance, ADisplayThatRefusesDoesNotStopTheOthersAndIsTriedAgain) {
    SimNvidia nvidia = left_and_right();
    nvidia.displays[0].set_status = -7;
    NvidiaState state = started(nvidia);
    // Left's refusal is reported, yet Right is still set. The refused level must not be remembered
    // as Left's current one, or the next call would take it as done and skip the display.
    EXPECT_EQ(apply_vibrance(state, true, 100), "Couldn't set vibrance on Left (nvapi status -7).");
    EXPECT_EQ(levels(), (std::vector<uint32_t>{0, 220}));

    world->with([](SimState& s) { s.machine.nvidia->displays[0].set_status = 0; });
    EXPECT_EQ(apply_vibrance(state, true, 100), std::nullopt);
    EXPECT_EQ(levels(), (std::vector<uint32_t>{63, 220}));
}

TEST_F(Vibrance, ARefreshAdoptsALevelTheUserSetAsTheOneToPutBack) {
    SimNvidia nvidia = left_and_right();
    NvidiaState state = started(nvidia);
    set_user_level(0, 40);
    set_user_level(1, 200);
    // Right's level is now 200 but can't be read, so the refresh has to keep the 120 it knew.
    world->with([](SimState& s) { s.machine.nvidia->displays[1].read_status = -6; });
    refresh_vibrance_levels(state);
    EXPECT_EQ(state.targets()[0].original, 40u);
    EXPECT_EQ(state.targets()[0].current, 40u);
    EXPECT_EQ(state.targets()[1].original, 120u);  // its read failed: nothing learnt

    // Takes Left down to 0 first; otherwise it would already stand at 40 and the last check would
    // prove nothing.
    apply_vibrance(state, true, 50);
    apply_vibrance(state, false, 0);
    EXPECT_EQ(levels()[0], 40u);
}
