// A command's answer: once, and never none.
#include "shell/invoke.hpp"

#include <gtest/gtest.h>

namespace {
struct Answers {
    std::vector<std::expected<nlohmann::ordered_json, std::string>> got;
    BridgeReply reply() {
        return [this](std::expected<nlohmann::ordered_json, std::string> answer) { got.push_back(std::move(answer)); };
    }
};
}  // namespace

TEST(InvokeResponder, AnswersOnceWhoeverHoldsIt) {
    Answers answers;
    InvokeResponder responder("state_get", answers.reply());
    InvokeResponder moved = std::move(responder);
    EXPECT_FALSE(responder.pending());
    EXPECT_TRUE(moved.pending());
    std::move(moved).resolve(nlohmann::json{{"ok", true}});
    EXPECT_FALSE(moved.pending());
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_EQ(answers.got[0], nlohmann::json({{"ok", true}}));
}

TEST(InvokeResponder, OneDroppedUnansweredAnswersForItself) {
    Answers answers;
    {
        InvokeResponder responder("installed_games", answers.reply());
        InvokeResponder other("app_info", answers.reply());
        std::move(other).reject("Pick the game's .exe first.");
        other = std::move(responder);  // other was answered; responder now lives in it
    }
    ASSERT_EQ(answers.got.size(), 2u);
    EXPECT_EQ(answers.got[0], std::unexpected(std::string("Pick the game's .exe first.")));
    EXPECT_EQ(answers.got[1], std::unexpected(std::string("Command installed_games was not answered")));
}
