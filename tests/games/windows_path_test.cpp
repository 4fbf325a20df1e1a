/*
 * Checks the path helpers on plain strings: joining two paths, comparing names, and joining a
 * relative path that has to stay below its folder. `join_windows_path` lets an absolute second
 * path replace the first, while `join_below` refuses such a path with an empty result.
 */
#include <gtest/gtest.h>

#include "games/windows_path.hpp"

TEST(WindowsPath, JoinsWithOneBackslashUnlessTheSecondIsAbsolute) {
    struct Case {
        const char* first;
        const char* second;
        const char* joined;
    };
    // A drive letter counts as absolute only with a separator after it: `D:/Games` replaces the
    // first path, `D:Games` is appended to it. An empty second part still gets the backslash.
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
    // Only ASCII letters fold: `É` and `é` stay different, as do the two kinds of slash and a path
    // with a trailing backslash.
    EXPECT_TRUE(equal_ascii_case(R"(C:\Program Files)", R"(c:\PROGRAM FILES)"));
    EXPECT_FALSE(equal_ascii_case(R"(C:\Steam)", R"(C:\Steam\)"));
    EXPECT_FALSE(equal_ascii_case("É", "é"));
    EXPECT_FALSE(equal_ascii_case(R"(C:\Steam)", "C:/Steam"));
}

TEST(WindowsPath, ARelativePathJoinsBelowItsFolderOnly) {
    struct Case {
        const char* relative;
        std::optional<std::string> joined;
    };
    // Dots inside a name are fine, as in `v1.2 ...Final`, but a part made of just dots and a space
    // is refused like `..` is.
    const Case cases[] = {
        {"Half-Life 2", R"(C:\Steam\common\Half-Life 2)"},
        {R"(Game\Bin)", R"(C:\Steam\common\Game\Bin)"},
        {".", R"(C:\Steam\common\.)"},
        {"v1.2 ...Final", R"(C:\Steam\common\v1.2 ...Final)"},
        {"..", std::nullopt},
        {R"(..\..\Windows)", std::nullopt},
        {"Game/../../x", std::nullopt},
        {R"(Game\... \x)", std::nullopt},
        {R"(D:\Games)", std::nullopt},
        {"D:Games", std::nullopt},
        {R"(\Windows)", std::nullopt},
        {R"(\\server\share)", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        EXPECT_EQ(join_below(R"(C:\Steam\common)", c.relative), c.joined);
    }
}
