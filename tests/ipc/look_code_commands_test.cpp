/*
 * Drives share_encode and share_decode through the command harness: one test feeds a fresh code
 * back to the decoder, the other gives it texts it must refuse.
 */
#include "color/look_code.hpp"
#include "ipc/command_harness.hpp"

using LookCodeCommands = CommandTest;

TEST_F(LookCodeCommands, ACodeReadsBackAsTheTrimmedNameAndClampedLook) {
    const auto code = call("share_encode", {{"name", "  x  "}, {"look", {{"saturation", 500}, {"gamma", 130}}}});
    ASSERT_TRUE(code) << code.error();
    ASSERT_TRUE(code->is_string());
    EXPECT_TRUE(code->get<std::string>().starts_with("BRIVEL-LOOK-"));

    const auto decoded = call("share_decode", {{"code", *code}});
    ASSERT_TRUE(decoded) << decoded.error();
    // Saturation 500 comes back as 300, while gamma 130 is within its range and stays.
    EXPECT_EQ(*decoded, nlohmann::json({{"name", "x"}, {"look", write_look_json(Look{.saturation = 300, .gamma = 130})}}));
}

TEST_F(LookCodeCommands, AnUnreadableCodeAnswersTheDecodersSentence) {
    // The prefix is case-sensitive: `Brivel-Look-AAAA` is no code at all, while a stray `=` after
    // the right prefix is damage.
    const std::pair<const char*, std::string_view> cases[] = {
        {"", look_code_not_a_code},
        {"Brivel-Look-AAAA", look_code_not_a_code},
        {"BRIVEL-LOOK-AA=A", look_code_damaged},
        {"BRIVEL-LOOK-Aw", look_code_too_new},
    };
    for (const auto& [code, sentence] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(call("share_decode", {{"code", code}}), std::unexpected(std::string(sentence)));
    }
}
