// The program's own exe name, in the form in which exe names are compared.
#include "programs/own_exe_name.hpp"

#include <gtest/gtest.h>

#include "platform/process_environment.hpp"

// This test program is the running program here: on Linux its name gains ".exe".
TEST(OwnExeName, IsTheRunningProgramsFileNameInNormalForm) {
    EXPECT_EQ(own_exe_name(*make_environment()), "test_programs.exe");
}

TEST(OwnExeName, ComesFromTheWholePathOfTheProgram) {
    const auto path = make_environment()->own_exe_path();
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->ends_with("test_programs") || path->ends_with("test_programs.exe")) << *path;
    EXPECT_GT(path->size(), std::string("test_programs").size()) << "a full path, not only the name";
}
