// Where the data folder is, and how paths in it are joined.
#include "settings/data_folder.hpp"

#include <gtest/gtest.h>

#include "platform/sim/fixed_environment.hpp"

// Expects a folder path that holds a backslash to be joined with a backslash and other paths with
// a forward slash, even a bare "Temp" that has no separator yet. A separator already at the end
// must not be doubled: "C:/Temp/" and "logs" give "C:/Temp/logs".
TEST(DataFolder, JoinsWithTheSeparatorThePathAlreadyUses) {
    struct Case {
        const char* folder;
        const char* name;
        const char* want;
    };
    const Case cases[] = {
        {R"(C:\Users\Ana\AppData\Roaming)", "Brivel Hueloft",
         R"(C:\Users\Ana\AppData\Roaming\Brivel Hueloft)"},
        {R"(C:\)", "Brivel Hueloft", R"(C:\Brivel Hueloft)"},
        {"/home/ana/.config", "Brivel Hueloft", "/home/ana/.config/Brivel Hueloft"},
        {"/", "Brivel Hueloft", "/Brivel Hueloft"},
        {"C:/Temp/", "logs", "C:/Temp/logs"},
        {"Temp", "logs", "Temp/logs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(join_path(c.folder, c.name), c.want);
    }
}

// The choice falls through in order: APPDATA, then the temporary folder, then no folder. An
// APPDATA that is set but empty must count as unset, or the result would be a path relative to
// wherever the program runs.
TEST(DataFolder, IsAppDataElseTheTemporaryFolderElseNone) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> variables;
        std::optional<std::string> temp_dir;
        std::optional<std::string> want;
    };
    const Case cases[] = {
        {"APPDATA",
         {{"APPDATA", R"(C:\Users\Ana\AppData\Roaming)"}},
         R"(C:\Temp)",
         R"(C:\Users\Ana\AppData\Roaming\Brivel Hueloft)"},
        {"APPDATA empty",
         {{"APPDATA", ""}},
         R"(C:\Users\Ana\AppData\Local\Temp)",
         R"(C:\Users\Ana\AppData\Local\Temp\Brivel Hueloft)"},
        {"no APPDATA", {}, "/tmp", "/tmp/Brivel Hueloft"},
        {"neither", {}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixedEnvironment environment(c.variables, c.temp_dir);
        // Compares optionals, so the "neither" case passes on nullopt alone and an empty string
        // would fail it.
        EXPECT_EQ(app_data_dir(environment), c.want);
    }
}
