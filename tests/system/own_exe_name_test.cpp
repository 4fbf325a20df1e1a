// The program's own exe name, in the form in which exe names are compared.
#include "system/own_exe_name.hpp"

#include <gtest/gtest.h>

#include "platform/own_exe_path.hpp"

// This test program is the running program here: on Linux its name gains ".exe".
TEST(OwnExeName, IsTheRunningProgramsFileNameInNormalForm) {
    EXPECT_EQ(own_exe_name(), "test_system.exe");
}

TEST(OwnExeName, ComesFromTheWholePathOfTheProgram) {
    const auto path = own_exe_path();
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->ends_with("test_system") || path->ends_with("test_system.exe")) << *path;
    EXPECT_GT(path->size(), std::string("test_system").size()) << "a full path, not only the name";
}
