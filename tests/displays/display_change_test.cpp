// One display change: the record Windows is handed, tested before it is made, and the
// sentences for what Windows answers.
#include "displays/current_setting.hpp"
#include "displays/display_change.hpp"

#include "displays/display_desk.hpp"

namespace {
using DisplayChange = DisplayDesk;

// Checks how a display setting is read out of a DevMode record and how apply_display_setting
// writes one back. A change starts from the record Windows reports, overwrites the size, rate and
// fixed output, sends it once with cds_test and, if that passes, again with the caller's flags. A
// refusal at either step comes back as a sentence for the user. record_with builds the records for
// the reading test, whose flags and fixed output vary while size and rate stay put.
DevMode record_with(uint32_t fields, uint32_t fixed_output) {
    DevMode record = blank_devmode();
    put_u32(record, devmode::fields, fields);
    put_u32(record, devmode::pels_width, 1280);
    put_u32(record, devmode::pels_height, 1024);
    put_u32(record, devmode::display_frequency, 75);
    put_u32(record, devmode::display_fixed_output, fixed_output);
    return record;
}
}  // namespace

TEST(CurrentSetting, IsStretchedOnlyWhenTheFixedOutputIsValidAndStretches) {
    struct Case {
        uint32_t fields;
        uint32_t fixed_output;
        bool stretch;
    };
    // The fixed output counts only when its bit is set in fields: the third row holds the stretch
    // value without the bit and reads as not stretched. Other bits beside it don't matter.
    const Case cases[] = {
        {devmode::dm_display_fixed_output, devmode::dmdfo_stretch, true},
        {devmode::dm_display_fixed_output | devmode::dm_pels_width, devmode::dmdfo_stretch, true},
        {0, devmode::dmdfo_stretch, false},
        {devmode::dm_display_fixed_output, devmode::dmdfo_default, false},
        {devmode::dm_display_fixed_output, 2, false},  // centred
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        // Size and rate come out as 1280 × 1024 at 75 Hz in each row, even where fields is 0, so
        // the flags decide the stretch alone.
        EXPECT_EQ(setting_of(record_with(c.fields, c.fixed_output)), (Setting{{1280, 1024, 75}, c.stretch}));
    }
}

TEST_F(DisplayChange, TestsTheCurrentRecordWithOnlyTheNewMembersFlaggedThenMakesTheChange) {
    make_world({display_of(display1, gaming_panel())});
    // Both rounds run in one world, so the second starts from the mode the first has set. Flags of
    // 0 change the screen without storing; cds_update_registry also stores.
    for (const auto& [stretch, flags] : {std::pair{false, 0u}, std::pair{true, cds_update_registry}}) {
        SCOPED_TRACE(stretch);
        // Drops the earlier round's calls, so that the count of two below belongs to this round.
        world->with([](SimState& state) { state.record.calls.clear(); });
        // Read before the change, as the base that the sent record is compared with.
        const auto read = read_current_setting(*devices, display1);
        ASSERT_TRUE(read);

        ASSERT_TRUE(apply_display_setting(*devices, display1, {{1280, 1024, 60}, stretch}, flags));
        const auto changes = calls<ModeChange>();
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_EQ(changes[0].flags, cds_test);
        EXPECT_EQ(changes[1].flags, flags);
        // What was tested must be what is set; a record altered between the two calls would make
        // the test's answer worthless.
        EXPECT_EQ(changes[0].mode, changes[1].mode);
        const DevMode& sent = changes[1].mode;
        // The bits for width 0x80000, height 0x100000, frequency 0x400000 and fixed output
        // 0x20000000 add up to 0x20580000. The depth has no bit here, though its value stays in
        // the record.
        EXPECT_EQ(get_u32(sent, devmode::fields), 0x20580000u);
        EXPECT_EQ(get_u32(sent, devmode::pels_width), 1280u);
        EXPECT_EQ(get_u32(sent, devmode::pels_height), 1024u);
        EXPECT_EQ(get_u32(sent, devmode::display_frequency), 60u);
        EXPECT_EQ(get_u32(sent, devmode::display_fixed_output), stretch ? 1u : 0u);
        // Everything else stays as Windows read it, the depth among it.
        DevMode expected = read->record;
        // Copies the five members that may differ into the record read earlier; equality
        // afterwards means that no other byte was touched.
        for (std::size_t at : {devmode::fields, devmode::pels_width, devmode::pels_height, devmode::display_frequency,
                               devmode::display_fixed_output})
            put_u32(expected, at, get_u32(sent, at));
        EXPECT_EQ(sent, expected);
        EXPECT_EQ(shown(0).mode, mode_at(1280, 1024, 60));
        EXPECT_EQ(shown(0).stretch, stretch);
        EXPECT_EQ(shown(0).stored, flags == cds_update_registry);
    }
}

TEST_F(DisplayChange, ARefusalIsTheUsersSentenceAndARefusedTestChangesNothing) {
    struct Case {
        const char* what;
        SimModeRefusal refusal;
        // One call when the test itself is refused, two when the test passes and the real change
        // is refused.
        std::size_t calls;
        const char* sentence;
    };
    // Codes with a sentence of their own get it; the others fall back to a general one that
    // carries the number, such as -4.
    const Case cases[] = {
        {"bad mode", {.test = disp_change::bad_mode}, 1, "The display doesn't support that mode."},
        {"failed", {.test = disp_change::failed}, 1, "The display driver refused that mode."},
        {"restart", {.test = disp_change::restart}, 1, "Windows wants a restart for that mode."},
        {"bad flags", {.test = disp_change::bad_flags}, 1, "Windows couldn't change the display (code -4)."},
        {"bad parameter", {.test = disp_change::bad_param}, 1, "Windows couldn't change the display (code -5)."},
        {"refused in the change itself", {.change = disp_change::restart}, 2, "Windows wants a restart for that mode."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SimDisplayModes panel = gaming_panel();
        panel.refusals = {c.refusal};
        make_world({display_of(display1, panel)});
        // The panel offers 1920 × 1080 at 60 Hz, so the refusal can come only from the one set up
        // in the row.
        EXPECT_EQ(apply_display_setting(*devices, display1, {{1920, 1080, 60}, false}, 0), std::unexpected(c.sentence));
        EXPECT_EQ(calls<ModeChange>().size(), c.calls);
        // The mode stays at 144 Hz in each row, also when the refusal comes in the change itself.
        EXPECT_EQ(shown(0).mode, mode_at(1920, 1080, 144));
    }
}

TEST_F(DisplayChange, ModesAreNotCheckedAgainstTheListWindowsTestDecides) {
    make_world({display_of(display1, gaming_panel())});
    // Not offered by the panel: the simulated driver refuses it as a real one would.
    EXPECT_EQ(apply_display_setting(*devices, display1, {{7680, 4320, 240}, false}, 0),
              std::unexpected("The display doesn't support that mode."));
    // The single call is the test. A check against the mode list beforehand would have left none.
    EXPECT_EQ(calls<ModeChange>().size(), 1u);
}

TEST_F(DisplayChange, AnUnknownDisplaysModeCannotBeRead) {
    make_world({display_of(display1, gaming_panel())});
    // Device names are matched with their case: the lower-case spelling is not the display made
    // above.
    EXPECT_EQ(read_current_setting(*devices, R"(\\.\display1)").error(), R"(Couldn't read \\.\display1's current mode.)");
    EXPECT_EQ(apply_display_setting(*devices, "", {{1920, 1080, 60}, false}, 0),
              std::unexpected("Couldn't read 's current mode."));
    // A display that can't be read ends the attempt before the test call, since there is no record
    // to build on.
    EXPECT_TRUE(calls<ModeChange>().empty());
}
