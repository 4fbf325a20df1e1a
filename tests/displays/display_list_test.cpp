// The displays as the Resolution and Monitor pages see them: which are listed and in what
// order, their names, modes, stretched sizes and HDR state.
#include "displays/display_list.hpp"

#include "displays/display_desk.hpp"

namespace {
// Checks what list_displays makes of the simulated devices and their configuration: which displays
// and modes survive, their order, and where name and HDR state come from. Tests describe displays
// as SimDisplayModes, pass them to make_world and compare the returned list. at_depths repeats
// modes at several colour depths, the way duplicates arise, and text_of flattens a result into one
// line, so that order and duplicates show up in a plain string comparison.
std::vector<SimMode> at_depths(std::initializer_list<SimMode> modes, std::initializer_list<uint32_t> depths) {
    std::vector<SimMode> listed;
    for (const SimMode& mode : modes)
        for (uint32_t bits : depths) listed.push_back(mode_at(mode.width, mode.height, mode.hz, bits));
    return listed;
}

// Gives for example "1920x1080@60 1024x768@60", and an empty text for an empty list. Mode holds no
// depth, so two entries differing only in depth would show as a repeat.
std::string text_of(const std::vector<Mode>& modes) {
    std::string text;
    for (const Mode& m : modes)
        text += (text.empty() ? "" : " ") + std::to_string(m.width) + "x" + std::to_string(m.height) + "@" +
                std::to_string(m.hz);
    return text;
}

using DisplayList = DisplayDesk;
}  // namespace

// Compares the whole text, so a renamed key, another key order or added white space fails here.
TEST_F(DisplayList, IsWrittenCompactlyWithItsKeysInOrder) {
    SimDisplayModes panel;
    panel.description = "Panel adapter";
    panel.primary = true;
    panel.modes = {mode_at(1920, 1080, 60), mode_at(1024, 768, 60)};
    panel.current = mode_at(1920, 1080, 60);
    panel.stretch = true;
    // Supported but not switched on, which the JSON must keep apart from the null of a display
    // without HDR information.
    panel.monitors = {SimDisplayMonitor{.friendly_name = "Panel", .hdr = SimHdr{.supported = true}}};
    // The second display keeps the simulation's defaults and has no monitor: its name falls back
    // to the adapter's description, its mode lists are empty and its hdr is null.
    make_world({display_of(display1, panel), display_of(display2, SimDisplayModes{.monitors = {}})});

    EXPECT_EQ(compact_text(json_value(list_displays(*devices, *config))),
              R"([{"device":"\\\\.\\DISPLAY1","name":"Panel","primary":true,)"
              R"("current":{"mode":{"width":1920,"height":1080,"hz":60},"stretch":true},)"
              R"("modes":[{"width":1920,"height":1080,"hz":60},{"width":1024,"height":768,"hz":60}],)"
              R"("stretched":[{"width":1024,"height":768,"hz":60}],"hdr":{"supported":true,"enabled":false}},)"
              R"({"device":"\\\\.\\DISPLAY2","name":"Display adapter","primary":false,)"
              R"("current":{"mode":{"width":1920,"height":1080,"hz":60},"stretch":false},)"
              R"("modes":[],"stretched":[],"hdr":null}])");
}

TEST_F(DisplayList, OffersEachUsableModeOnceLargestFirstAndTheStretchedSizesForThePanel) {
    struct Case {
        const char* what;
        // What the driver lists, in its own order; that order matters when two sizes have equally
        // many pixels.
        std::vector<SimMode> listed;
        SimMode current;
        const char* modes;
        const char* stretched;
    };
    // The native size is the usable one with the most pixels, and a size of the table counts as
    // stretched when its aspect differs from the native one. On 1920 × 1080 that leaves out 1280 ×
    // 720 but keeps 1680 × 1050. In the tie, 1920 × 1000 and 1600 × 1200 both have 1,920,000
    // pixels; the later one makes the panel 4:3, so 1440 × 1080 is left out and 1680 × 1050 stays.
    const Case cases[] = {
        {"each mode once over two depths; too few bits, too small or under 2 Hz left out",
         [] {
             // Three rates at two depths make six entries, of which three modes may remain.
             auto listed = at_depths({mode_at(1920, 1080, 60), mode_at(1920, 1080, 144), mode_at(1920, 1080, 120)},
                                     {32, 24});
             // Values on both sides of each limit: 23 bits fails and 24 passes, 639 wide or 479
             // high fails and 640 × 480 passes, 1 Hz fails and 2 Hz passes.
             for (const SimMode& m : {mode_at(1920, 1080, 144, 16), mode_at(1280, 720, 60, 8),
                                      mode_at(1024, 768, 75, 23), mode_at(639, 480, 60), mode_at(800, 479, 60),
                                      mode_at(1024, 768, 1), mode_at(1024, 768, 0), mode_at(1024, 768, 60, 24),
                                      mode_at(640, 480, 2)})
                 listed.push_back(m);
             // 640 × 480 at 2 Hz is a usable mode and 4:3, yet it is missing from the stretched
             // list: a differing aspect isn't enough, the size must be in the table too.
             return listed;
         }(),
         mode_at(1920, 1080, 144), "1920x1080@144 1920x1080@120 1920x1080@60 1024x768@60 640x480@2",
         "1024x768@60"},
        {"a 16:9 panel stretches every size of the table, at each of its rates",
         {mode_at(1024, 768, 60), mode_at(1280, 720, 60), mode_at(1280, 960, 60), mode_at(1280, 1024, 60),
          mode_at(1440, 900, 60), mode_at(1440, 1080, 60), mode_at(1440, 1080, 120), mode_at(1600, 1200, 60),
          mode_at(1680, 1050, 60), mode_at(1920, 1080, 60)},
         mode_at(1920, 1080, 60),
         "1920x1080@60 1680x1050@60 1600x1200@60 1440x1080@120 1440x1080@60 1440x900@60 1280x1024@60 "
         "1280x960@60 1280x720@60 1024x768@60",
         "1680x1050@60 1600x1200@60 1440x1080@120 1440x1080@60 1440x900@60 1280x1024@60 1280x960@60 1024x768@60"},
        {"a 16:10 panel does not stretch its own aspect",
         {mode_at(1680, 1050, 60), mode_at(1440, 900, 60), mode_at(1280, 1024, 60), mode_at(1024, 768, 60)},
         mode_at(1680, 1050, 60), "1680x1050@60 1440x900@60 1280x1024@60 1024x768@60", "1280x1024@60 1024x768@60"},
        {"a 5:4 panel stretches 4:3",
         {mode_at(1280, 1024, 60), mode_at(1280, 960, 60), mode_at(1024, 768, 60)}, mode_at(1280, 1024, 60),
         "1280x1024@60 1280x960@60 1024x768@60", "1280x960@60 1024x768@60"},
        {"of two sizes with as many pixels the later in the list is the native one",
         {mode_at(1920, 1000, 60), mode_at(1600, 1200, 60), mode_at(1440, 1080, 60), mode_at(1680, 1050, 60),
          mode_at(1280, 1024, 60)},
         mode_at(1920, 1000, 60), "1920x1000@60 1680x1050@60 1600x1200@60 1440x1080@60 1280x1024@60",
         "1680x1050@60 1280x1024@60"},
        {"with no usable mode the native size is the current one",
         {mode_at(1920, 1080, 60, 16), mode_at(1024, 768, 60, 16)}, mode_at(1280, 1024, 1), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SimDisplayModes modes;
        modes.modes = c.listed;
        modes.current = c.current;
        // A new world for each row, so no modes are left over from the one before.
        make_world({display_of(display1, modes)});
        const auto displays = list_displays(*devices, *config);
        // Stops the test here if the count is wrong, as the lines below index the first display.
        ASSERT_EQ(displays.size(), 1u);
        EXPECT_EQ(text_of(displays[0].modes), c.modes);
        EXPECT_EQ(text_of(displays[0].stretched), c.stretched);
        // The current mode is reported as it is, filtered or not.
        EXPECT_EQ(displays[0].current, (Setting{{c.current.width, c.current.height, c.current.hz}, false}));
    }
}

TEST_F(DisplayList, ListsTheAttachedReadableDisplaysPrimaryFirst) {
    // Four copies of one panel that differ in a single flag each, so that flag alone explains why
    // a display is moved or left out.
    SimDisplayModes primary = gaming_panel(), plain = gaming_panel(), detached = gaming_panel(),
                    unreadable = gaming_panel();
    primary.primary = true;
    detached.attached = false;
    unreadable.current_readable = false;
    // The primary display comes last here on purpose: a list left in the order of the devices
    // would fail.
    make_world({display_of(display1, plain), display_of(display2, detached), display_of(R"(\\.\DISPLAY3)", unreadable),
                display_of(R"(\\.\DISPLAY4)", plain), display_of(R"(\\.\DISPLAY5)", primary)});

    std::vector<std::string> listed;
    for (const auto& display : list_displays(*devices, *config)) listed.push_back(display.device);
    // DISPLAY5 moves to the front, while DISPLAY1 and DISPLAY4 keep their order; the detached and
    // the unreadable display are gone.
    EXPECT_EQ(listed, (std::vector<std::string>{R"(\\.\DISPLAY5)", display1, R"(\\.\DISPLAY4)"}));
}

TEST_F(DisplayList, NamesTheMonitorAndReadsItsHdrFromTheFirstPathOfTheDisplay) {
    struct Case {
        const char* what;
        std::vector<SimDisplayMonitor> monitors;
        const char* name;
        // No value means that nothing about HDR could be read, which differs from a state that
        // says it is unsupported.
        std::optional<HdrState> hdr;
    };
    // Name and HDR are found independently: an empty name falls back to the adapter's description
    // without losing the HDR state. With two paths the second is ignored, so "Right" without HDR
    // doesn't change the answer. In the last row the simulated HDR is supported but forced off,
    // and the older query reports that as unsupported.
    const Case cases[] = {
        {"a monitor with HDR switched off", {{.friendly_name = "Big screen", .hdr = SimHdr{.supported = true}}},
         "Big screen", HdrState{true, false}},
        {"a monitor with HDR on", {{.friendly_name = "Big screen", .hdr = SimHdr{true, true}}}, "Big screen",
         HdrState{true, true}},
        {"a monitor without a name: the adapter's description, HDR still read",
         {{.friendly_name = "", .hdr = SimHdr{true, false}}}, "Panel adapter", HdrState{true, false}},
        {"a monitor without advanced colour", {{.friendly_name = "Old screen"}}, "Old screen", std::nullopt},
        {"no active path: the adapter's description and no HDR", {}, "Panel adapter", std::nullopt},
        {"a duplicated desktop: the first path speaks",
         {{.friendly_name = "Left", .hdr = SimHdr{true, true}}, {.friendly_name = "Right"}}, "Left",
         HdrState{true, true}},
        {"an older Windows: the older query, HDR on",
         {{.friendly_name = "Screen", .hdr = SimHdr{true, true}, .newer_queries = false}}, "Screen",
         HdrState{true, true}},
        {"an older Windows: advanced colour forced off is no support",
         {{.friendly_name = "Screen", .hdr = SimHdr{true, false, true}, .newer_queries = false}}, "Screen",
         HdrState{false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SimDisplayModes modes = gaming_panel();
        // Replaces the panel's own monitor; the description "Panel adapter" stays and is what the
        // rows without a name expect.
        modes.monitors = c.monitors;
        make_world({display_of(display1, modes)});
        const auto displays = list_displays(*devices, *config);
        ASSERT_EQ(displays.size(), 1u);
        EXPECT_EQ(displays[0].name, c.name);
        EXPECT_EQ(displays[0].hdr, c.hdr);
    }
}

TEST_F(DisplayList, IsEmptyOnAMachineWithoutDisplays) {
    // No displays is an ordinary answer, an empty list and not an error.
    make_world({});
    EXPECT_TRUE(list_displays(*devices, *config).empty());
}
