// Raw input into the key table: which flags each record sets, and how the reader starts.
#include <gtest/gtest.h>

#include <set>

#include "platform/eventually.hpp"
#include "switcher/raw_input_reader.hpp"
#include "switcher/switcher_world.hpp"

namespace {

// Checks how raw mouse and keyboard records become flags in the key table, and how the reader
// around them starts, logs and ends. The table tests feed records straight to record_raw_input.
// The reader tests queue records on the scripted desktop, then either run the reader on the test's
// own thread, with the loop told to end beforehand, or start it on a thread and wait. The
// raw_input_started flag ties these together: it is true while a reader runs, and the reader
// clears it at its end.
std::set<uint32_t> flags_down(const RawKeyTable& table) {
    std::set<uint32_t> down;
    for (uint32_t code = 0; code < 256; ++code)
        if (table.is_down(code)) down.insert(code);
    return down;
}

constexpr uint16_t released = 0x1;  // RI_KEY_BREAK
constexpr uint16_t e0 = 0x2;        // RI_KEY_E0

// Takes the key code first for easy reading, while the record itself is ordered make code, flags,
// key code.
RawKeyboardRecord key(uint16_t vkey, uint16_t make_code = 0, uint16_t flags = 0) { return {make_code, flags, vkey}; }
RawMouseRecord buttons(uint16_t flags) { return {flags}; }

}  // namespace

TEST(RawKeyTable, RecordsSetTheFlagsOfTheirKeys) {
    struct Case {
        const char* name;
        // Applied in order to one table, so a later record can undo an earlier one.
        std::vector<RawInputRecord> records;
        std::set<uint32_t> want;
    };
    // Left and right are told apart by make code for shift (42 and 54) and by the extended flag
    // for control and alt. Each sets its own flag and the shared one: right shift gives 16 and
    // 161. Releasing the left shift clears 160 and 16, leaving 161. For the mouse, each press bit
    // is followed by its release bit, and presses are applied before releases, so 0x100 with 0x200
    // ends up. Button codes skip 3. In the last case 0x4 sets 2, then 0x8 clears it while 0x1 and
    // 0x40 set 1 and 5.
    const Case cases[] = {
        {"right shift, by its make code", {key(16, 54)}, {16, 161}},
        {"left shift", {key(16, 42)}, {16, 160}},
        {"releasing one shift clears the shared flag while the other is held",
         {key(16, 54), key(16, 42), key(16, 42, released)},
         {161}},
        {"right control is the extended one", {key(17, 29, e0)}, {17, 163}},
        {"left control", {key(17, 29)}, {17, 162}},
        {"right alt is the extended one", {key(18, 56, e0)}, {18, 165}},
        {"left alt", {key(18, 56)}, {18, 164}},
        {"any other key, down and up", {key(65, 30), key(66, 48), key(65, 30, released)}, {66}},
        {"an extended key other than control and alt", {key(36, 71, e0)}, {36}},
        {"code 255 is ignored", {key(255)}, {}},
        {"code 0 is ignored", {key(0)}, {}},
        {"codes past the table are ignored", {key(300)}, {}},
        {"mouse buttons 1 to 5",
         {buttons(0x1), buttons(0x4), buttons(0x10), buttons(0x40), buttons(0x100)},
         {1, 2, 4, 5, 6}},
        {"down and up of the fifth button in one record leave it up", {buttons(0x100 | 0x200)}, {}},
        {"a release after a press in separate records", {buttons(0x10), buttons(0x20)}, {}},
        {"one record carrying several buttons", {buttons(0x4), buttons(0x1 | 0x8 | 0x40)}, {1, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawKeyTable table;
        for (const RawInputRecord& record : c.records) record_raw_input(record, table);
        EXPECT_EQ(flags_down(table), c.want);
    }
}

TEST(RawKeyTable, CodesPastTheTableAreNeverDown) {
    RawKeyTable table;
    // The last slot works when set directly, although a keyboard record with code 255 is ignored.
    table.set(255, true);
    EXPECT_TRUE(table.is_down(255));
    EXPECT_FALSE(table.is_down(256));
    // The largest code must not wrap round to a slot in the table.
    EXPECT_FALSE(table.is_down(0xFFFFFFFF));
}

namespace {
struct RawInputReader : SwitcherWorld {
    RawKeyTable table;
};
}  // namespace

TEST_F(RawInputReader, ListensAndRecordsUntilTheMessageLoopEnds) {
    on_desktop([](LiveDesktopState& d) {
        d.raw_input.pending = {RawMouseRecord{0x100}, RawKeyboardRecord{54, 0, 16}};
        // Set before the reader runs: it works on this thread, and without an end to the loop the
        // call wouldn't return.
        d.raw_input.loop_ends = true;
    });
    // Set by hand because the test skips start_raw_input_thread; the check at the end shows that
    // the reader cleared it.
    raw_input_started = true;
    run_raw_input_thread(*platform.raw_input, table);
    // The fifth mouse button gives 6, and the key record with make code 54 gives 16 and 161.
    EXPECT_EQ(flags_down(table), (std::set<uint32_t>{6, 16, 161}));
    EXPECT_EQ(log_text(), "2026-03-07 09:05:01 raw input: listening for mouse and keyboard\n");
    EXPECT_FALSE(raw_input_started);
}

TEST_F(RawInputReader, AFailedStartIsLoggedAndEndsTheReader) {
    struct Case {
        bool window_fails;
        std::optional<std::string> register_error;
        const char* want_log;
    };
    const Case cases[] = {
        {true, std::nullopt, "2026-03-07 09:05:01 raw input: window failed\n"},
        {false, "Access is denied. (error 5)", "2026-03-07 09:05:01 raw input: register failed (Access is denied. (error 5))\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want_log);
        // Empties the log, so each case is compared with its own line only.
        files->write_file(log_path, "");
        on_desktop([&](LiveDesktopState& d) {
            d.raw_input.window_fails = c.window_fails;
            d.raw_input.register_error = c.register_error;
            // A press is waiting, so an empty table afterwards proves that a failed start records
            // nothing.
            d.raw_input.pending = {RawMouseRecord{0x1}};
        });
        raw_input_started = true;
        run_raw_input_thread(*platform.raw_input, table);
        EXPECT_EQ(log_text(), c.want_log);
        EXPECT_FALSE(raw_input_started);
        EXPECT_TRUE(flags_down(table).empty());
    }
}

TEST_F(RawInputReader, ASecondStartWhileOneListensStartsNothing) {
    start_raw_input_thread(platform.raw_input);
    // Waits, with nothing to change, until the first reader listens, so the second start surely
    // meets a running one.
    desktop->when([](const LiveDesktopState& d) { return d.raw_input.listening; }, [](LiveDesktopState&) {});
    start_raw_input_thread(platform.raw_input);
    EXPECT_TRUE(raw_input_started);

    on_desktop([](LiveDesktopState& d) { d.raw_input.loop_ends = true; });
    // The reader clears the flag on its own thread, so the test has to wait for it.
    EXPECT_TRUE(eventually([] { return !raw_input_started; }));
    // A single listen in all: the second start didn't begin another.
    EXPECT_EQ(desktop_now().raw_input.listens, 1);

    // Once it has ended, a start starts a reader again.
    on_desktop([](LiveDesktopState& d) { d.raw_input.loop_ends = false; });
    start_raw_input_thread(platform.raw_input);
    // The count, not the listening flag, shows that this is a new reader.
    desktop->when([](const LiveDesktopState& d) { return d.raw_input.listens == 2; }, [](LiveDesktopState&) {});
    on_desktop([](LiveDesktopState& d) { d.raw_input.loop_ends = true; });
    // The last reader must end before the test does, as it works on this test's desktop.
    EXPECT_TRUE(eventually([] { return !raw_input_started; }));
}
