/*
 * Checks how the GDI gamma range setting is read from the registry, how gamma_range_unlock sets it
 * through an elevated run of reg.exe, and how a simulated registry is built from world text. The
 * direct reading tests pass a SimRegistry to read_gamma_range. The unlock fixture swaps in a
 * SimElevatedRunner that shares the fixture's registry, so the way a run ends decides both the
 * command's answer and what a later gamma_range_get finds. Successful runs are also checked
 * through the log, whose clock and folder are fixed in SetUp and which is uninstalled in TearDown.
 */
#include "ipc/command_harness.hpp"
#include "platform/sim/elevated_runner.hpp"
#include "platform/sim/manual_clock.hpp"
#include "platform/sim/world/registry_world.hpp"
#include "platform/world_text.hpp"
#include "settings/log.hpp"
#include "system/gamma_range.hpp"
#ifndef _WIN32
#include "platform/scoped_env.hpp"
#endif

namespace {

// The path has no root in it, because the registry calls take the root as an argument of their
// own.
constexpr const char* icm_key = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\ICM)";

// Takes the bytes as they are, so a test can pair a type with a length that does not fit it.
RegistryValue bytes_value(uint32_t type, std::vector<uint8_t> data) { return {type, std::move(data)}; }

}  // namespace

TEST(GammaRange, OnlyAFourByteNumberOfAtLeast256AllowsTheFullRange) {
    struct Case {
        const char* what;
        std::optional<RegistryValue> value;
        bool want;
    };
    // Type and length must both fit before the number counts, so 256 as text, QWORD or binary is
    // refused. The top of 32 bits must be read as unsigned; as a signed -1 it would fall below
    // 256. The big-endian bytes 0, 0, 1, 0 make 256, but read the other way they would make 65536
    // and pass too, so it is the row after it that tells the two byte orders apart.
    const Case cases[] = {
        {"no value", std::nullopt, false},
        {"256", dword_value(256), true},
        {"1000", dword_value(1000), true},
        {"255", dword_value(255), false},
        {"0", dword_value(0), false},
        {"the top of 32 bits", dword_value(0xFFFFFFFF), true},
        {"0x100 big-endian", bytes_value(registry_type::dword_big_endian, {0, 0, 1, 0}), true},
        {"1 big-endian, which little-endian would be 2^24", bytes_value(registry_type::dword_big_endian, {0, 0, 0, 1}), false},
        {"256 as text", text_value("256"), false},
        {"256 as a QWORD", bytes_value(registry_type::qword, {0, 1, 0, 0, 0, 0, 0, 0}), false},
        {"a DWORD of three bytes", bytes_value(registry_type::dword, {0, 1, 0}), false},
        {"a DWORD of five bytes", bytes_value(registry_type::dword, {0, 1, 0, 0, 0}), false},
        {"256 as binary", bytes_value(registry_type::binary, {0, 1, 0, 0}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SimRegistry registry;
        // A neighbouring value large enough to pass is in the key for every case, so a reader that
        // ignored the value's name would be caught, above all in the "no value" row.
        registry.set_value(RegistryRoot::local_machine, icm_key, "Other", dword_value(1000));
        if (c.value) registry.set_value(RegistryRoot::local_machine, icm_key, "GdiIcmGammaRange", *c.value);
        EXPECT_EQ(read_gamma_range(registry), c.want);
    }
}

TEST(GammaRange, IsReadFromTheMachineKeyOnly) {
    SimRegistry registry;
    EXPECT_FALSE(read_gamma_range(registry));
    // The same value under the current user's root must change nothing.
    registry.set_value(RegistryRoot::current_user, icm_key, "GdiIcmGammaRange", dword_value(256));
    EXPECT_FALSE(read_gamma_range(registry));
    // As Windows does, the names are matched whatever the case of their letters.
    registry.set_value(RegistryRoot::local_machine, R"(software\microsoft\windows nt\currentversion\icm)",
                       "gdiicmgammarange", dword_value(256));
    EXPECT_TRUE(read_gamma_range(registry));
}

using GammaRangeCommand = CommandTest;

// No core is started here. The second call sees the value written after the first, so the answer
// is read afresh and not remembered.
TEST_F(GammaRangeCommand, AnswersWhatTheRegistryHoldsWithoutTheSharedState) {
    EXPECT_EQ(call("gamma_range_get"), nlohmann::json(false));
    registry->set_value(RegistryRoot::local_machine, icm_key, "GdiIcmGammaRange", dword_value(256));
    EXPECT_EQ(call("gamma_range_get"), nlohmann::json(true));
}

#ifndef _WIN32  // Windows always has its registry
TEST(GammaRangeCommandWithoutARegistry, AnswersFalse) {
    // A simulated machine has none when its world file can no longer be read.
    ScopedEnv env;
    // Set before the harness is built and run, so that whatever looks for the world file on the
    // way finds this unreadable path.
    env.set("BRIVEL_SIM_WORLD", "/nonexistent/brivel-world.json");
    ShellHarness harness;
    // This test does not use the CommandTest fixture, so it connects the command dispatcher and
    // runs the shell itself.
    harness.description.invoke_handler = dispatch_command;
    harness.run();
    EXPECT_EQ(harness.pages->call("gamma_range_get", nlohmann::json::object()), nlohmann::json(false));
}
#endif

namespace {

// Adds an elevated runner and a log to the command fixture. The runner is given the fixture's
// registry, so a successful run changes the value the commands read; unless a test says otherwise,
// runs end with exit code 0.
struct GammaRangeUnlock : CommandTest {
    std::shared_ptr<SimElevatedRunner> runner =
        std::make_shared<SimElevatedRunner>(registry, ElevatedRun{ElevatedRun::Outcome::waited, 0});

    // The base SetUp goes first, as the lines after it use what the base fixture provides.
    void SetUp() override {
        CommandTest::SetUp();
        system->elevated_runner = runner;
        // The fixed environment and clock make the log predictable: APPDATA of /data decides the
        // folder read by log_text, and the local time appears as 2026-03-07 09:05:01 in the
        // expected line.
        install_log(files, std::make_shared<FixedEnvironment>(std::map<std::string, std::string>{{"APPDATA", "/data"}}, "/tmp"),
                    std::make_shared<ManualClock>(LocalTime{2026, 3, 7, 9, 5, 1}));
    }
    // The log is installed globally, so it is taken out again to keep later tests from writing
    // through this fixture's objects.
    void TearDown() override { install_log(nullptr, nullptr, nullptr); }

    // A log that does not exist yet reads as empty, so a test can take the text before the first
    // line is written.
    std::string log_text() { return files->read_file("/data/Brivel Hueloft/logs/brivel-hueloft.log").value_or(""); }
};

// Ends with a newline, so the text of several runs can be compared by plain appending.
constexpr const char* unlocked_line = "2026-03-07 09:05:01 gamma range unlocked (GdiIcmGammaRange = 256)\n";

}  // namespace

TEST_F(GammaRangeUnlock, RunsTheSystemsRegistryToolOnceAndAnswersTheValueReadAgain) {
    EXPECT_EQ(call("gamma_range_unlock"), nlohmann::json(true));
    // The whole call list is compared, so a second run would fail the test as well as a wrong
    // argument. The key is quoted because "Windows NT" holds a space, and /f makes reg.exe
    // overwrite an existing value without asking.
    EXPECT_EQ(runner->calls(), (std::vector<SimElevatedRunner::Call>{
                                   {"reg.exe",
                                    R"(add "HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\ICM" /v GdiIcmGammaRange /t REG_DWORD /d 256 /f)",
                                    15'000}}));
    EXPECT_EQ(log_text(), unlocked_line);
    EXPECT_EQ(call("gamma_range_get"), nlohmann::json(true));
}

TEST_F(GammaRangeUnlock, AnswersEveryEndingOfTheRunAsTheUserNeedsToKnowIt) {
    using O = ElevatedRun::Outcome;
    struct Case {
        const char* what;
        ElevatedRun ending;
        std::expected<nlohmann::ordered_json, std::string> answer;
        bool logged;
        bool set_after;
    };
    const auto refused = std::unexpected(std::string("Windows didn't allow it (the prompt was closed)."));
    const auto not_saved = std::unexpected(std::string("Windows didn't save the setting."));
    // A run that gave no process to wait for counts as a success, and the value read afterwards
    // decides the answer. A tool still running after the wait is answered as not saved, yet
    // set_after is true in that row because the value arrives later.
    const Case cases[] = {
        {"the prompt declined", {O::refused}, refused, false, false},
        {"no process to wait for", {O::no_process}, true, true, true},
        {"ended with 0", {O::waited, 0}, true, true, true},
        {"ended with 1", {O::waited, 1}, not_saved, false, false},
        {"still running after the wait, finishing later", {O::waited, still_active_exit_code}, not_saved, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Put back to 0 for each case, or the value set by an earlier successful row would make a
        // failed run look as if it had worked.
        registry->set_value(RegistryRoot::local_machine, icm_key, "GdiIcmGammaRange", dword_value(0));
        // The log grows from row to row, so each case is compared with the text as it stood before
        // its own call.
        const std::string log_before = log_text();
        // The ending has to be chosen before the command is sent, since the run takes place within
        // it.
        runner->end_runs_with(c.ending);
        EXPECT_EQ(call("gamma_range_unlock"), c.answer);
        EXPECT_EQ(log_text(), log_before + (c.logged ? unlocked_line : ""));
        EXPECT_EQ(call("gamma_range_get"), nlohmann::json(c.set_after));
    }
}

TEST_F(GammaRangeUnlock, ASuccessfulRunThatLeavesTheValueShortAnswersFalseWithoutAnError) {
    // The tool reports success, but the value read afterwards does not allow the full range.
    SimElevatedRunner elsewhere(std::make_shared<SimRegistry>(), ElevatedRun{ElevatedRun::Outcome::waited, 0});
    // Holds only for a result that carries the value false; an error would not compare equal.
    EXPECT_EQ(gamma_range_unlock(*registry, elsewhere), false);
    // The line is logged for the successful run, even though the value read back falls short.
    EXPECT_EQ(log_text(), unlocked_line);
}

TEST(SimRegistryWorld, ReadsTheValuesOfTheWorldFile) {
    // An entry gives its content either as "value", which is encoded to suit the type, or as
    // "bytes", which are taken literally.
    const auto registry = read_world_text(R"({
        "displays": [],
        "registry": [
            {"root": "HKLM", "key": "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ICM",
             "name": "GdiIcmGammaRange", "type": "REG_DWORD", "value": 256},
            {"root": "HKCU", "key": "K", "name": "be", "type": "REG_DWORD_BIG_ENDIAN", "value": 258},
            {"root": "HKCU", "key": "K", "name": "q", "type": "REG_QWORD", "value": 4294967296},
            {"root": "HKCU", "key": "K", "name": "text", "type": "REG_SZ", "value": "é"},
            {"root": "HKCU", "key": "K", "name": "raw", "type": "REG_DWORD", "bytes": [1, 2, 3]}
        ]})", read_registry_world);
    ASSERT_TRUE(registry) << registry.error();
    EXPECT_TRUE(read_gamma_range(**registry));
    const auto read = [&](const char* name) { return (*registry)->read_value(RegistryRoot::current_user, "K", name); };
    // 258 is 1 * 256 + 2, so with the high byte first it ends in 1, 2.
    EXPECT_EQ(read("be"), bytes_value(registry_type::dword_big_endian, {0, 0, 1, 2}));
    // 4294967296 is 2^32, which in little-endian order sets the fifth of the eight bytes.
    EXPECT_EQ(read("q"), bytes_value(registry_type::qword, {0, 0, 0, 0, 1, 0, 0, 0}));
    // Text is stored as UTF-16 with its terminator: é is U+00E9, giving E9 00, followed by two
    // zero bytes.
    EXPECT_EQ(read("text"), bytes_value(registry_type::sz, {0xE9, 0, 0, 0}));
    // Three bytes under REG_DWORD are accepted here, which lets a world hold a value of the wrong
    // length.
    EXPECT_EQ(read("raw"), bytes_value(registry_type::dword, {1, 2, 3}));
    EXPECT_EQ(read("missing"), std::nullopt);
}

// A world may leave out "registry" altogether; that is no fault and gives a registry in which
// nothing is found.
TEST(SimRegistryWorld, AWorldWithoutARegistryHasAnEmptyOne) {
    const auto registry = read_world_text(R"({"displays": []})", read_registry_world);
    ASSERT_TRUE(registry) << registry.error();
    EXPECT_FALSE(read_gamma_range(**registry));
}

TEST(SimRegistryWorld, NamesTheFirstFault) {
    struct Case {
        const char* world;
        const char* fault;
    };
    // The message names the entry by its index from zero. In the row with two faulty entries, the
    // empty first one lacks a root and the second has a byte of 256; only the first is reported.
    const Case cases[] = {
        {R"({"registry": {}})", "registry: needs an array"},
        {R"({"registry": [5]})", "registry[0]: needs an object"},
        {R"({"registry": [{"root": "HKLM", "key": "K", "name": "n", "type": "REG_DWORD", "value": 1, "size": 4}]})",
         "registry[0]: has no member \"size\""},
        {R"({"registry": [{"root": "HKCR", "key": "K", "name": "n", "type": "REG_DWORD", "value": 1}]})",
         "registry[0]: \"root\" needs \"HKLM\" or \"HKCU\""},
        {R"({"registry": [{"root": "HKLM", "name": "n", "type": "REG_DWORD", "value": 1}]})",
         "registry[0]: needs a \"key\""},
        {R"({"registry": [{"root": "HKLM", "key": "K", "name": "n", "type": "REG_WORD", "value": 1}]})",
         "registry[0]: \"type\" names no registry type: \"REG_WORD\""},
        {R"({"registry": [{"root": "HKLM", "key": "K", "name": "n", "type": "REG_DWORD"}]})",
         "registry[0]: needs either \"value\" or \"bytes\""},
        {R"({"registry": [{"root": "HKLM", "key": "K", "name": "n", "type": "REG_DWORD", "value": -1}]})",
         "registry[0]: \"value\" needs a whole number from 0 to 4294967295"},
        {R"({"registry": [{"root": "HKLM", "key": "K", "name": "n", "type": "REG_SZ", "value": 1}]})",
         "registry[0]: \"value\" needs a string"},
        {R"({"registry": [{"root": "HKLM", "key": "K", "name": "n", "type": "REG_MULTI_SZ", "value": "a"}]})",
         "registry[0]: \"value\" has no form for this type: give \"bytes\""},
        {R"({"registry": [{}, {"root": "HKLM", "key": "K", "name": "n", "type": "REG_BINARY", "bytes": [256]}]})",
         "registry[0]: needs a \"root\""},
        {R"({"registry": [{"root": "HKLM", "key": "K", "name": "n", "type": "REG_BINARY", "bytes": [256]}]})",
         "registry[0]: \"bytes\" needs whole numbers from 0 to 255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        // The full message is compared. These worlds have no "displays" either, and the fault
        // named is still the registry's.
        EXPECT_EQ(read_world_text(c.world, read_registry_world), std::unexpected(std::string(c.fault)));
    }
}
