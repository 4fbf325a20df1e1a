// The program's own exe name, in the form in which exe names are compared.
#include "programs/own_exe_name.hpp"

#include <gtest/gtest.h>

#include "platform/process_environment.hpp"
#include "platform/sim/fixed_environment.hpp"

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

// The name comes from the path that the environment tells, whatever the system's own is.
TEST(OwnExeName, IsTheFileNameOfThePathTheEnvironmentTells) {
    struct Case {
        std::optional<std::string> path;
        const char* want;
    };
    const Case cases[] = {
        {R"(C:\Program Files\Brivel Hueloft\Brivel-Hueloft.EXE)", "brivel-hueloft.exe"},
        {"/opt/brivel/brivel-hueloft", "brivel-hueloft.exe"},
        {"C:\\Apps\\caf\xc3\xa9\xff.exe", "caf\xc3\xa9\xef\xbf\xbd.exe"},
        {std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.value_or("no path"));
        FixedEnvironment environment({}, std::nullopt, c.path);
        EXPECT_EQ(own_exe_name(environment), c.want);
    }
}
