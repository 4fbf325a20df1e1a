// How the test program itself was started.
#include "platform/command_line.hpp"

#include <gtest/gtest.h>

#include <filesystem>

// Checks that the first argument names the test executable and that working_folder agrees with the
// standard library's current path.
TEST(CommandLine, StartsWithTheProgramAndKnowsTheWorkingFolder) {
    const auto args = command_line_args();
    ASSERT_FALSE(args.empty());
    EXPECT_NE(args.front().find("test_platform"), std::string::npos) << args.front();
    EXPECT_EQ(std::filesystem::path(working_folder()), std::filesystem::current_path());
}
