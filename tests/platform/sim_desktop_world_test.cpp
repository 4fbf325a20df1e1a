// The simulated live desktop as the world file starts it and the input file changes it, and
// the elevated run's ending that the world file picks.
#include <gtest/gtest.h>

#include "platform/sim/desktop_input.hpp"
#include "platform/sim/world/desktop_world.hpp"
#include "platform/sim/world/elevated_world.hpp"
#include "platform/world_text.hpp"

namespace {
std::expected<LiveDesktopState, std::string> desktop_of(std::string_view text) {
    return read_world_text(text, [](const nlohmann::json& world) {
        return read_desktop_world(world, plausible_live_desktop());
    });
}

std::vector<WindowHandle> handles(const LiveDesktopState& desktop) {
    std::vector<WindowHandle> all;
    for (const SimWindow& w : desktop.windows) all.push_back(w.handle);
    return all;
}

// A desktop fed by an input file, and what its log heard.
struct Input {
    std::shared_ptr<LiveDesktop> desktop = std::make_shared<LiveDesktop>(LiveDesktopState{});
    std::vector<std::string> logged;
    DesktopInput input{desktop, "/tmp/input.jsonl", [this](const std::string& line) { logged.push_back(line); }};

    LiveDesktopState now() { return desktop->with([](LiveDesktopState& d) { return d; }); }
};
}  // namespace

TEST(SimDesktopWorld, TheWorldFileGivesProgramsWindowsTheOneInFrontAndKeysHeld) {
    const auto desktop = desktop_of(R"({
      "programs": [{"pid": 7340, "image": "C:\\Games\\Skyreach\\Skyreach.exe"},
                   {"pid": 4, "image": "C:\\Windows\\System32\\csrss.exe", "readable": false}],
      "windows": [{"handle": 196352, "pid": 7340, "class": "SkyreachWindow", "title": "Skyreach \u00e9",
                   "rect": {"left": 0, "top": 0, "right": 2560, "bottom": 1440}},
                  {"handle": 5, "pid": 4, "visible": false, "owner": 196352}],
      "foreground": 196352,
      "keys": [164, 66]
    })");
    ASSERT_TRUE(desktop) << desktop.error();
    ASSERT_EQ(desktop->programs.size(), 2u);
    EXPECT_EQ(desktop->programs[0].image_path, R"(C:\Games\Skyreach\Skyreach.exe)");
    EXPECT_TRUE(desktop->programs[0].path_readable);
    EXPECT_FALSE(desktop->programs[1].path_readable);
    ASSERT_EQ(handles(*desktop), (std::vector<WindowHandle>{196352, 5}));
    const SimWindow& game = desktop->windows[0];
    EXPECT_EQ(game.title, u"Skyreach \u00e9");
    EXPECT_EQ(game.class_name, "SkyreachWindow");
    EXPECT_EQ(game.rect, (ScreenRect{0, 0, 2560, 1440}));
    EXPECT_TRUE(game.visible);
    const SimWindow& hidden = desktop->windows[1];
    EXPECT_EQ(hidden.rect, std::nullopt);
    EXPECT_EQ(hidden.owner, 196352u);
    EXPECT_EQ(hidden.title, u"");
    EXPECT_FALSE(hidden.visible);
    EXPECT_EQ(desktop->foreground, 196352u);
    EXPECT_EQ(desktop->keys_down, (std::set<uint32_t>{66, 164}));
}

TEST(SimDesktopWorld, MembersLeftOutKeepThePlausibleDesktop) {
    const auto desktop = desktop_of(R"({"foreground": 0})");
    ASSERT_TRUE(desktop) << desktop.error();
    const LiveDesktopState plausible = plausible_live_desktop();
    EXPECT_EQ(handles(*desktop), handles(plausible));
    EXPECT_EQ(desktop->programs.size(), plausible.programs.size());
    EXPECT_EQ(desktop->foreground, 0u);
    EXPECT_EQ(desktop->desktop_window, plausible.desktop_window);
}

TEST(SimDesktopWorld, NamesTheFirstFaultOfTheDesktopMembers) {
    struct Case {
        const char* world;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"programs": {}})", "programs: needs an array"},
        {R"({"programs": [{"image": "a.exe"}]})", "programs[0]: needs a \"pid\""},
        {R"({"programs": [{"pid": 1}]})", "programs[0]: needs an \"image\""},
        {R"({"programs": [{"pid": -1, "image": "a.exe"}]})", "programs[0].pid: needs a whole number from 0 to 4294967295"},
        {R"({"programs": [{"pid": 1, "image": "a.exe", "name": "a"}]})", "programs[0]: has no member \"name\""},
        {R"({"windows": [{"pid": 1}]})", "windows[0]: needs a \"handle\" other than 0"},
        {R"({"windows": [{"handle": 0}]})", "windows[0]: needs a \"handle\" other than 0"},
        {R"({"windows": [{"handle": 1, "title": 5}]})", "windows[0].title: needs a string"},
        {R"({"windows": [{"handle": 1, "visible": "yes"}]})", "windows[0].visible: needs true or false"},
        {R"({"windows": [{"handle": 1, "rect": {"left": 0, "top": 0, "right": 10}}]})",
         "windows[0].rect: needs a \"bottom\""},
        {R"({"windows": [{"handle": 1, "rect": [0, 0, 10, 10]}]})", "windows[0].rect: needs an object"},
        {R"({"foreground": "0x10"})", "foreground: needs a whole number from 0 to 9223372036854775807"},
        {R"({"keys": [0]})", "keys[0]: needs a whole number from 1 to 254"},
        {R"({"keys": 65})", "keys: needs an array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        EXPECT_EQ(desktop_of(c.world), std::unexpected(std::string(c.fault)));
    }
}

TEST(SimElevatedWorld, TheWorldPicksHowTheToolsRunEnds) {
    struct Case {
        const char* world;
        std::expected<ElevatedRun, std::string> want;
    };
    using enum ElevatedRun::Outcome;
    const Case cases[] = {
        {"{}", ElevatedRun{waited, 0}},
        {R"({"elevatedRun": {"outcome": "refused"}})", ElevatedRun{refused, 1}},
        {R"({"elevatedRun": {"outcome": "noProcess"}})", ElevatedRun{no_process, 1}},
        {R"({"elevatedRun": {"outcome": "exited"}})", ElevatedRun{waited, 0}},
        {R"({"elevatedRun": {"outcome": "exited", "exitCode": 5}})", ElevatedRun{waited, 5}},
        {R"({"elevatedRun": {"outcome": "stillRunning"}})", ElevatedRun{waited, still_active_exit_code}},
        {R"({"elevatedRun": {"outcome": "codeUnreadable"}})", ElevatedRun{waited, 1}},
        {R"({"elevatedRun": "refused"})", std::unexpected("elevatedRun: needs an object")},
        {R"({"elevatedRun": {}})", std::unexpected("elevatedRun: needs an \"outcome\"")},
        {R"({"elevatedRun": {"outcome": "declined"}})",
         std::unexpected(R"(elevatedRun.outcome: needs "refused", "noProcess", "exited", "stillRunning" or "codeUnreadable")")},
        {R"({"elevatedRun": {"outcome": "refused", "exitCode": 0}})",
         std::unexpected("elevatedRun: only \"exited\" takes an \"exitCode\"")},
        {R"({"elevatedRun": {"outcome": "exited", "exitCode": -1}})",
         std::unexpected("elevatedRun.exitCode: needs a whole number from 0 to 4294967295")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        EXPECT_EQ(read_world_text(c.world, read_elevated_world), c.want);
    }
}

TEST(SimDesktopInput, ALineActsOnceItsNewlineHasCome) {
    Input in;
    in.input.add(R"({"foregr)");
    in.input.add(R"(ound": 7})");
    EXPECT_EQ(in.now().foreground, 0u) << "the line is not whole yet";
    in.input.add("\r\n{\"keysDown\": [66]}\n\n   \n{\"keysDown\": ");
    EXPECT_EQ(in.now().foreground, 7u);
    EXPECT_EQ(in.now().keys_down, (std::set<uint32_t>{66}));
    in.input.add("[67]}\n");
    EXPECT_EQ(in.now().keys_down, (std::set<uint32_t>{66, 67}));
    EXPECT_TRUE(in.logged.empty()) << in.logged.front();
}

TEST(SimDesktopInput, AFaultyLineIsLoggedWithItsNumberAndChangesNothing) {
    Input in;
    in.input.add(R"({"keysDown": [66]})" "\n"
                 R"({"foreground": 9, "keysUp": [66], "window": {"handle": 3, "bogus": 1}})" "\n"
                 "not json\n"
                 "[]\n"
                 "{}\n"
                 R"({"foreground": 8})" "\n");
    const LiveDesktopState now = in.now();
    EXPECT_EQ(now.foreground, 8u) << "the line after the faulty ones still acts";
    EXPECT_EQ(now.keys_down, (std::set<uint32_t>{66})) << "a faulty line changes nothing, not even its good members";
    EXPECT_TRUE(now.windows.empty());
    ASSERT_EQ(in.logged.size(), 4u);
    EXPECT_EQ(in.logged[0], "BRIVEL_SIM_INPUT /tmp/input.jsonl line 2: window: has no member \"bogus\"");
    EXPECT_TRUE(in.logged[1].starts_with("BRIVEL_SIM_INPUT /tmp/input.jsonl line 3: not JSON: ")) << in.logged[1];
    EXPECT_EQ(in.logged[2], "BRIVEL_SIM_INPUT /tmp/input.jsonl line 4: a line needs a JSON object");
    EXPECT_EQ(in.logged[3], "BRIVEL_SIM_INPUT /tmp/input.jsonl line 5: the line: says nothing");
}

TEST(SimDesktopInput, ProgramsWindowsKeysAndRawInputComeAndGo) {
    Input in;
    in.input.add(R"({"program": {"pid": 10, "image": "C:\\Games\\a.exe"}, "window": {"handle": 1, "pid": 10, "title": "A"}})"
                 "\n"
                 R"({"program": {"pid": 11, "image": "C:\\b.exe"}, "window": {"handle": 2, "pid": 11}})" "\n"
                 R"({"window": {"handle": 1, "pid": 10, "title": "A again"}, "foreground": 1})" "\n"
                 R"({"rawInput": [{"makeCode": 48, "vkey": 66}, {"buttonFlags": 1}], "keysDown": [66, 67]})" "\n");
    LiveDesktopState now = in.now();
    EXPECT_EQ(handles(now), (std::vector<WindowHandle>{1, 2})) << "a window given again takes its old place";
    EXPECT_EQ(now.windows[0].title, u"A again");
    EXPECT_EQ(now.foreground, 1u);
    EXPECT_EQ(now.raw_input.pending,
              (std::deque<RawInputRecord>{RawKeyboardRecord{48, 0, 66}, RawMouseRecord{1}}));

    in.input.add(R"({"programEnded": 10, "keysUp": [66]})" "\n" R"({"windowClosed": 2})" "\n");
    now = in.now();
    ASSERT_EQ(now.programs.size(), 1u);
    EXPECT_EQ(now.programs[0].pid, 11u);
    EXPECT_TRUE(now.windows.empty()) << "an ended program takes its windows along";
    EXPECT_EQ(now.keys_down, (std::set<uint32_t>{67}));
    EXPECT_TRUE(in.logged.empty()) << in.logged.front();
}
