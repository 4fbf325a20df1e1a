// The Linux environment, and the XDG folder that stands in for APPDATA there.
#ifndef _WIN32  // Windows has its own environment; see win32_test.cpp
#include "platform/posix/environment.hpp"

#include <gtest/gtest.h>

#include "platform/scoped_env.hpp"

TEST(PosixEnvironment, AnswersAppDataWithTheXdgConfigFolderWhenUnset) {
    struct Case {
        const char* what;
        std::optional<std::string> appdata, xdg, home;
        std::optional<std::string> want;
    };
    const Case cases[] = {
        {"set", "/srv/appdata", "/xdg", "/home/u", "/srv/appdata"},
        {"from XDG_CONFIG_HOME", std::nullopt, "/xdg", "/home/u", "/xdg"},
        {"empty counts as unset", "", "/xdg", "/home/u", "/xdg"},
        {"a relative XDG folder is ignored", std::nullopt, "xdg", "/home/u", "/home/u/.config"},
        {"from HOME", std::nullopt, std::nullopt, "/home/u", "/home/u/.config"},
        {"nothing to go on", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnv env;
        env.set("APPDATA", c.appdata);
        env.set("XDG_CONFIG_HOME", c.xdg);
        env.set("HOME", c.home);
        EXPECT_EQ(PosixEnvironment().env("APPDATA"), c.want);
    }
}

TEST(PosixEnvironment, OtherVariablesHaveNoStandIn) {
    ScopedEnv env;
    env.set("BRIVEL_TEST_VARIABLE", std::nullopt);
    env.set("HOME", "/home/u");
    EXPECT_EQ(PosixEnvironment().env("BRIVEL_TEST_VARIABLE"), std::nullopt);
    env.set("BRIVEL_TEST_VARIABLE", "ü");
    EXPECT_EQ(PosixEnvironment().env("BRIVEL_TEST_VARIABLE"), "ü");
}

TEST(PosixEnvironment, TheTemporaryFolderHasNoTrailingSlash) {
    ScopedEnv env;
    env.set("TMPDIR", "/var/tmp//");
    EXPECT_EQ(PosixEnvironment().temp_dir(), "/var/tmp");
    env.set("TMPDIR", std::nullopt);
    EXPECT_EQ(PosixEnvironment().temp_dir(), "/tmp");
}
#endif
