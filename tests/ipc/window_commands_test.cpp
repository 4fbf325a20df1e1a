/*
 * Calls the window commands through the command harness and checks the main window's visibility
 * and the program's exit.
 */
#include "ipc/command_harness.hpp"

using WindowCommands = CommandTest;

TEST_F(WindowCommands, HideWindowHidesTheMainWindowEvenWhenHidden) {
    harness.on_loop([&] { ASSERT_TRUE(harness.main_window()->show()); });
    ASSERT_TRUE(harness.main_window()->is_visible());
    EXPECT_EQ(call("hide_window"), nlohmann::json(nullptr));
    EXPECT_FALSE(harness.main_window()->is_visible());
    // Hiding a hidden window answers null like the first time.
    EXPECT_EQ(call("hide_window"), nlohmann::json(nullptr));
    EXPECT_FALSE(harness.main_window()->is_visible());
}

TEST_F(WindowCommands, AppQuitAnswersAndEndsTheProgramWithCodeZero) {
    EXPECT_EQ(call("app_quit"), nlohmann::json(nullptr));
    EXPECT_EQ(harness.exit_code(), 0);
    // The request comes before the exit, and each happens once.
    EXPECT_EQ(harness.events(), (std::vector<std::string>{"exit requested 0", "exit 0"}));
}
