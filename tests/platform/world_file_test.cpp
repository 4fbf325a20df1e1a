// The world file a black-box test starts the simulated machine from, and the screen file
// it reads the outcome back from.
#include "platform/sim/world/world_file.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/sim/color_effect.hpp"
#include "platform/sim/gamma_ramps.hpp"
#include "platform/sim/memory_files.hpp"
#include "platform/sim/screen_file.hpp"
#include "platform/sim/vibrance_driver.hpp"
#include "platform/world_text.hpp"

namespace {
// Turns the three channel arrays into JSON text, so that a computed ramp can be spliced into a raw
// string literal.
std::string ramp_json(const Ramp& ramp) { return nlohmann::json(ramp).dump(); }

// Builds a ramp that no gamma value is used for here. Adding the channel number c makes the three
// channels differ, so a reader that swapped or repeated a channel would be caught: entry 10 is
// 2000, 2001 and 2002. The largest value, 255 * 200 + 2 = 51002, still fits in uint16_t.
Ramp stepped() {
    Ramp ramp;
    for (std::size_t c = 0; c < 3; ++c)
        for (std::size_t i = 0; i < 256; ++i) ramp[c][i] = static_cast<uint16_t>(i * 200 + c);
    return ramp;
}

// The raw string is closed around the ramp so that ramp_json can supply its 3 x 256 numbers, then
// opened again. The helpers must therefore stand above this constant, which calls them while it is
// initialised. Members are left out in some entries and given in others, so one text covers both
// the values read and the defaults. The "programs" member is not part of SimMachine's checks
// below, yet its presence must not make the read fail.
const std::string whole_world = R"({
  "displays": [
    {"device": "\\\\.\\DISPLAY1"},
    {"device": "\\\\.\\DISPLAY2", "gamma": 1.2, "maxStray": 4000},
    {"device": "\\\\.\\DISPLAY3", "ramp": )" + ramp_json(stepped()) + R"(, "readable": false}
  ],
  "screen": {"width": 2560, "height": 1440},
  "colorEffect": {"initError": 126, "effectError": 5, "transformError": -2147467259},
  "nvidia": {
    "queryInterface": true,
    "missingFunctions": ["0x22A78B05"],
    "initStatus": -6,
    "displays": [
      {"name": "Panel", "min": 0, "max": 63, "level": 20, "readStatus": -1, "setStatus": -7},
      {"name": null, "max": 100},
      {}
    ]
  },
  "programs": ["a part of the world another room reads"]
})";
}  // namespace

TEST(WorldFile, ReadsEveryPartOfTheMachine) {
    const auto read = read_world_text(whole_world, read_world_file);
    ASSERT_TRUE(read) << read.error();
    const SimMachine& m = *read;

    ASSERT_EQ(m.displays.size(), 3u);
    EXPECT_EQ(m.displays[0].device, R"(\\.\DISPLAY1)");
    // A display with neither "gamma" nor "ramp" starts from gamma_ramp() with its default
    // argument, is readable, and has no stray limit, which is kept apart from a limit of 0.
    EXPECT_EQ(m.displays[0].start, gamma_ramp());
    EXPECT_TRUE(m.displays[0].readable);
    EXPECT_EQ(m.displays[0].max_stray, std::nullopt);
    EXPECT_EQ(m.displays[1].start, gamma_ramp(1.2));
    EXPECT_EQ(m.displays[1].max_stray, 4000);
    EXPECT_EQ(m.displays[2].start, stepped());
    EXPECT_FALSE(m.displays[2].readable);

    EXPECT_EQ(m.screen, (ScreenSize{2560, 1440}));
    EXPECT_EQ(m.effect_init_error, 126);
    EXPECT_EQ(m.effect_error, 5);
    // The error codes are signed, so a negative number must come through unchanged.
    EXPECT_EQ(m.transform_error, -2147467259);

    ASSERT_TRUE(m.nvidia);
    EXPECT_TRUE(m.nvidia->query_interface);
    // The id is written in the file as hexadecimal text with a 0x prefix and has to arrive as the
    // number the driver code uses for display_name.
    EXPECT_EQ(m.nvidia->missing_functions, std::vector<uint32_t>{nvapi_id::display_name});
    EXPECT_EQ(m.nvidia->init_status, -6);
    ASSERT_EQ(m.nvidia->displays.size(), 3u);
    const SimNvDisplay& panel = m.nvidia->displays[0];
    EXPECT_EQ(panel.name, "Panel");
    // Comparing tuples checks five members at once. The u suffixes keep the level range unsigned,
    // while the two statuses stay signed and may be negative.
    EXPECT_EQ(std::tuple(panel.min, panel.max, panel.level, panel.read_status, panel.set_status),
              std::tuple(0u, 63u, 20u, -1, -7));
    // A null name means that the display has no name, which differs from an empty one. The empty
    // object after it is also accepted and leaves the level at 0.
    EXPECT_EQ(m.nvidia->displays[1].name, std::nullopt);
    EXPECT_EQ(m.nvidia->displays[1].max, 100u);
    EXPECT_EQ(m.nvidia->displays[2].level, 0u);
}

// Every part of the world is optional: "{}" is a valid file. The driver and the effect error must
// then be absent, not present with zeros, because a test for presence is how they are checked
// here.
TEST(WorldFile, AnEmptyWorldHasNoDisplaysAndNoDriver) {
    const auto read = read_world_text("{}", read_world_file);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->displays.empty());
    EXPECT_FALSE(read->nvidia);
    EXPECT_FALSE(read->effect_init_error);
}

// Each message begins with the path to the faulty member, with array positions counted from 0, so
// the second display is displays[1]. Only the start of the sentence is compared, which leaves the
// rest of the wording free to change.
TEST(WorldFile, NamesTheFirstThingWrong) {
    struct Case {
        const char* text;
        const char* want;  // the start of the sentence
    };
    // Some cases fix which fault is reported or where a range ends. With both "gamma" and an empty
    // "ramp", the clash is named, not the ramp's wrong size. A ramp of three arrays still fails if
    // each holds one number. 4294967295 is too large for the signed initError but is the upper
    // limit named for the unsigned level. An interface id needs the 0x prefix, at least one digit
    // and nothing after the digits.
    const Case cases[] = {
        {"{\"displays\": [", "not JSON: "},
        {"[]", "the world needs a JSON object"},
        {R"({"displays": {}})", "displays: needs an array"},
        {R"({"displays": [{}]})", "displays[0]: needs a \"device\""},
        {R"({"displays": [{"device": "A", "colour": 1}]})", "displays[0]: has no member \"colour\""},
        {R"({"displays": [{"device": "A"}, {"device": "A"}]})", "displays[1].device: \"A\" is there twice"},
        {R"({"displays": [{"device": "A", "ramp": [[1], [2], [3]]}]})", "displays[0].ramp: needs three arrays"},
        {R"({"displays": [{"device": "A", "gamma": 0}]})", "displays[0].gamma: needs a number above 0"},
        {R"({"displays": [{"device": "A", "gamma": 1, "ramp": []}]})", "displays[0]: takes either"},
        {R"({"displays": [{"device": "A", "maxStray": 70000}]})", "displays[0].maxStray: needs a whole number from 0 to 65535"},
        {R"({"displays": [{"device": "A", "readable": 1}]})", "displays[0].readable: needs true or false"},
        {R"({"screen": {"width": 0}})", "screen.width: needs a whole number from 1"},
        {R"({"colorEffect": {"initError": 1.5}})", "colorEffect.initError: needs a whole number"},
        {R"({"colorEffect": {"initError": 4294967295}})", "colorEffect.initError: needs a whole number"},
        {R"({"nvidia": {"missingFunctions": ["4085DE45"]}})", "nvidia.missingFunctions[0]: needs an interface id"},
        {R"({"nvidia": {"missingFunctions": ["0x"]}})", "nvidia.missingFunctions[0]: needs an interface id"},
        {R"({"nvidia": {"missingFunctions": ["0x4085DE45Z"]}})", "nvidia.missingFunctions[0]: needs an interface id"},
        {R"({"nvidia": {"displays": [{"level": -1}]}})", "nvidia.displays[0].level: needs a whole number from 0 to 4294967295"},
        {R"({"nvidia": {"displays": [{"nme": "x"}]}})", "nvidia.displays[0]: has no member \"nme\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = read_world_text(c.text, read_world_file);
        ASSERT_FALSE(read);
        EXPECT_TRUE(read.error().starts_with(c.want)) << read.error();
    }
}

// Follows one world through both files: the text is read into a machine, the machine starts a
// SimWorld, and the watcher writes each screen to a file. The simulated devices then change that
// world, and the file is read again to see their effect.
TEST(ScreenFile, ShowsWhatTheProgramWroteToTheWorldItRead) {
    const auto machine = read_world_text(R"({
      "displays": [{"device": "\\\\.\\DISPLAY1", "gamma": 1.1}, {"device": "\\\\.\\DISPLAY2"}],
      "nvidia": {"displays": [{"name": "Panel", "max": 63, "level": 10}, {"max": 63}]}
    })", read_world_file);
    ASSERT_TRUE(machine) << machine.error();
    auto world = std::make_shared<SimWorld>(*machine);
    auto files = std::make_shared<MemoryFiles>();
    ASSERT_TRUE(files->create_dirs("/run"));
    // The file is read below before any device has changed anything, so watch() must hand over the
    // current screen at once as well as later changes. The lambda owns the ScreenFile and is not
    // mutable, so write() has to be callable on a const object.
    world->watch([screen = ScreenFile(files, "/run/screen.json")](const SimScreen& s) { screen.write(s); });
    // Parses the file anew at each call, so at_start stays as it was when the world changes.
    // value() throws if the file is missing.
    auto read_screen = [&] { return nlohmann::json::parse(files->read_file("/run/screen.json").value()); };

    const nlohmann::json at_start = read_screen();
    EXPECT_EQ(at_start["displays"][0]["device"], R"(\\.\DISPLAY1)");
    EXPECT_EQ(at_start["displays"][0]["ramp"].get<Ramp>(), gamma_ramp(1.1));
    // Until an effect is set, the member is null, not a matrix of zeros, while the transform is
    // already shown as level 1.0 with no offset.
    EXPECT_EQ(at_start["colorEffect"], nullptr);
    EXPECT_EQ(at_start["transform"], nlohmann::json::parse(R"({"level": 1.0, "x": 0, "y": 0})"));
    EXPECT_EQ(at_start["vibrance"], nlohmann::json::parse(
                                        R"([{"name": "Panel", "level": 10}, {"name": null, "level": 0}])"));

    // All three devices share the world that is being watched, which is how their writes reach the
    // file without any call to ScreenFile here.
    SimGammaRamps ramps(world);
    SimColorEffect effect(world);
    SimVibranceDriver driver(world);
    std::array<float, 25> matrix{};
    for (std::size_t i = 0; i < 25; ++i) matrix[i] = 0.1f * static_cast<float>(i);
    ASSERT_TRUE(ramps.write({R"(\\.\DISPLAY2)"}, gamma_ramp(0.9)));
    // The effect is initialised before it is used, and the driver is loaded before the level is
    // set.
    ASSERT_TRUE(effect.initialize());
    ASSERT_TRUE(effect.set_effect(matrix));
    ASSERT_TRUE(effect.set_transform(1.1f, 96, 54));
    ASSERT_TRUE(driver.load());
    // The 2 picks the second driver display, shown as vibrance[1] below, and 63 is the top of the
    // range that the world gives it.
    ASSERT_EQ(driver.set_vibrance(2, 63), 0);

    const nlohmann::json after = read_screen();
    EXPECT_EQ(after["displays"][1]["ramp"].get<Ramp>(), gamma_ramp(0.9));
    ASSERT_EQ(after["colorEffect"].size(), 25u);
    // Floats appear in their shortest form, as the program wrote them.
    EXPECT_EQ(after["colorEffect"][1].get<double>(), 0.1);
    // This exact comparison depends on the short form. The float nearest 2.4, widened to double,
    // is about 2.4000000954 and would not equal 2.4; printed as 2.4 and parsed again, it does.
    EXPECT_EQ(after["colorEffect"][24].get<double>(), 2.4);
    EXPECT_EQ(after["transform"], nlohmann::json::parse(R"({"level": 1.1, "x": 96, "y": 54})"));
    EXPECT_EQ(after["vibrance"][1]["level"], 63);
    // The temporary file must be gone once the new screen is in place.
    EXPECT_EQ(files->read_file("/run/screen.json.tmp"), std::nullopt);
}

// The screen is first written in full to a .tmp file and then renamed over the old one. A reader
// therefore finds a whole screen even when the rename is refused.
TEST(ScreenFile, AFailedRenameLeavesThePreviousScreenWhole) {
    auto files = std::make_shared<MemoryFiles>();
    ScreenFile file(files, "/screen.json");
    SimScreen screen;
    file.write(screen);
    const auto before = files->read_file("/screen.json");
    // Without this check, a first write that failed would leave nothing to compare, and two
    // missing files would count as equal.
    ASSERT_TRUE(before);

    files->refuse_renames(true);
    // The transform is changed so that the old and the new text differ; otherwise the checks below
    // could not tell which one each file holds.
    screen.transform = {2.0f, 1, 2};
    file.write(screen);
    EXPECT_EQ(files->read_file("/screen.json"), before);
    EXPECT_EQ(files->read_file("/screen.json.tmp"), screen_text(screen));
}
