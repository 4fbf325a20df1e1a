/*
 * Pins down how Windows paths are joined and compared as plain text, with no file system involved.
 */
#include <gtest/gtest.h>

#include "system/windows_path.hpp"

TEST(WindowsPath, JoinsWithOneBackslashUnlessTheSecondIsAbsolute) {
    struct Case {
        const char* first;
        const char* second;
        const char* joined;
    };
    // An ending slash of either kind is kept and no second one added. "D:Games" has no slash after
    // its colon, so it is joined like a relative name. An empty first part adds no separator,
    // while an empty second part still leaves one at the end.
    const Case cases[] = {
        {R"(C:\Steam)", "steamapps", R"(C:\Steam\steamapps)"},
        {R"(C:\Steam\)", "steamapps", R"(C:\Steam\steamapps)"},
        {"C:/Steam/", "steamapps", "C:/Steam/steamapps"},
        {R"(C:\Steam)", R"(steamapps\common)", R"(C:\Steam\steamapps\common)"},
        {R"(C:\Steam)", R"(D:\Games)", R"(D:\Games)"},
        {R"(C:\Steam)", "D:/Games", "D:/Games"},
        {R"(C:\Steam)", R"(\\server\share)", R"(\\server\share)"},
        {R"(C:\Steam)", "D:Games", R"(C:\Steam\D:Games)"},
        {"", "Games", "Games"},
        {R"(C:\Steam)", "", R"(C:\Steam\)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " + " + c.second);
        EXPECT_EQ(join_windows_path(c.first, c.second), c.joined);
    }
}

TEST(WindowsPath, NamesCompareEqualButForAsciiCase) {
    EXPECT_TRUE(equal_ascii_case(R"(C:\Program Files)", R"(c:\PROGRAM FILES)"));
    EXPECT_FALSE(equal_ascii_case(R"(C:\Steam)", R"(C:\Steam\)"));
    // Letters outside ASCII are not folded, so these two stay different.
    EXPECT_FALSE(equal_ascii_case("É", "é"));
    EXPECT_FALSE(equal_ascii_case(R"(C:\Steam)", "C:/Steam"));
}
