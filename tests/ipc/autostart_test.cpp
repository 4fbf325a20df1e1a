// Starting with Windows through the current user's Run key.
#include "ipc/command_harness.hpp"
#include "platform/os_error_text.hpp"

namespace {

constexpr const char* run_key = R"(Software\Microsoft\Windows\CurrentVersion\Run)";

using AutostartCommand = CommandTest;

// Reads the simulated registry directly, so a write is checked apart from what autostart_get says
// about it.
std::optional<RegistryValue> run_value(SimRegistry& registry) {
    return registry.read_value(RegistryRoot::current_user, run_key, "Brivel Hueloft");
}

}  // namespace

TEST_F(AutostartCommand, WritesTheQuotedOwnPathWithTrayAsATextEndingInOneNul) {
    EXPECT_EQ(call("autostart_get"), nlohmann::json(false));
    EXPECT_EQ(call("autostart_set", {{"on", true}}), nlohmann::json(true));
    EXPECT_EQ(call("autostart_get"), nlohmann::json(true));

    // The value is stored as UTF-16 in little-endian order: each character gives its own byte and
    // then a zero, so the opening quote becomes 0x22 0x00. Widening byte by byte like this works
    // only while the path is plain ASCII. The two zero bytes added last are the single closing
    // NUL.
    const std::string text = "\"" + std::string(own_exe_path) + "\" --tray";
    std::vector<uint8_t> bytes;
    for (const char c : text) bytes.insert(bytes.end(), {static_cast<uint8_t>(c), 0});
    bytes.insert(bytes.end(), {0, 0});
    EXPECT_EQ(run_value(*registry), (RegistryValue{registry_type::sz, bytes}));
}

TEST_F(AutostartCommand, CountsAnyTextValueOfTheNameAndNothingElse) {
    struct Case {
        uint32_t type;
        bool present;
    };
    const Case cases[] = {{registry_type::sz, true},     {registry_type::expand_sz, true},
                          {registry_type::multi_sz, true}, {registry_type::dword, false},
                          {registry_type::binary, false},  {registry_type::qword, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The name is in lower case here, so the answer also shows that the lookup ignores case.
        // The data stays the same four bytes in each round, which leaves the type alone to decide.
        registry->set_value(RegistryRoot::current_user, run_key, "brivel hueloft", {c.type, {1, 0, 0, 0}});
        EXPECT_EQ(call("autostart_get"), nlohmann::json(c.present));
    }
}

TEST_F(AutostartCommand, OverwritesAnotherProgramsOrANumberAndAnswersWhatItReadsBack) {
    registry->set_value(RegistryRoot::current_user, run_key, "Brivel Hueloft", dword_value(1));
    EXPECT_EQ(call("autostart_get"), nlohmann::json(false));
    EXPECT_EQ(call("autostart_set", {{"on", true}}), nlohmann::json(true));
    EXPECT_EQ(run_value(*registry)->type, registry_type::sz);

    // The answer is the state read back afterwards, so false means that the switch is now off, not
    // that the command failed.
    EXPECT_EQ(call("autostart_set", {{"on", false}}), nlohmann::json(false));
    EXPECT_EQ(run_value(*registry), std::nullopt);
    // Off when already off: the failed delete is no error.
    EXPECT_EQ(call("autostart_set", {{"on", false}}), nlohmann::json(false));
}

TEST_F(AutostartCommand, ARefusedWriteAnswersTheSystemsSentenceWithItsCode) {
    registry->refuse_writes(5);
    // The machine's own sentence: on Linux the simulated one gives Windows' English text.
    EXPECT_EQ(call("autostart_set", {{"on", true}}), std::unexpected(os_error_message(5) + " (os error 5)"));
#ifndef _WIN32
    EXPECT_EQ(os_error_message(5), "Access is denied.");
#endif
    EXPECT_EQ(run_value(*registry), std::nullopt);
}

TEST_F(AutostartCommand, RefusesAMissingOrMistypedSwitchBeforeTouchingTheRegistry) {
    // EXPECT_FALSE looks at the expected itself: it passes when an error came back, and an answer
    // of JSON false would fail it.
    EXPECT_FALSE(call("autostart_set"));
    EXPECT_FALSE(call("autostart_set", {{"on", "yes"}}));
    EXPECT_EQ(run_value(*registry), std::nullopt);
}
