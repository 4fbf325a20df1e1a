// Windows' own top-level windows and its message texts, on the machine the tests run on.
#ifdef _WIN32
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "platform/os_error_text.hpp"
#include "platform/win32/top_level_windows.hpp"

TEST(Win32TopLevelWindows, FindsAWindowThisTestMakesWithItsTitleAndProcess) {
    // The null parent makes this a top-level window, which enumerate() has to list, and WS_VISIBLE
    // is what lets the visible() check hold.
    const HWND window = CreateWindowExW(0, L"STATIC", L"Brivel window test \u00e9", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                        0, 0, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    Win32TopLevelWindows windows;
    const auto handle = reinterpret_cast<WindowHandle>(window);
    const auto all = windows.enumerate();
    EXPECT_NE(std::ranges::find(all, handle), all.end());
    EXPECT_TRUE(windows.visible(handle));
    EXPECT_EQ(windows.owner(handle), WindowHandle{0});
    const int length = windows.title_length(handle);
    EXPECT_EQ(length, 20);
    EXPECT_EQ(windows.title(handle, length + 1), u"Brivel window test \u00e9");
    // The second argument includes room for the terminator, so 7 leaves six units and the title is
    // cut to "Brivel".
    EXPECT_EQ(windows.title(handle, 7), u"Brivel");
    EXPECT_EQ(windows.process_id(handle), GetCurrentProcessId());
    DestroyWindow(window);
}

TEST(Win32ErrorText, IsTheSystemsSentenceWithoutItsLineBreak) {
    const std::string text = os_error_message(ERROR_ACCESS_DENIED);
    EXPECT_FALSE(text.empty());
    // Windows ends its message texts with a carriage return and a line feed, which must be gone
    // here.
    EXPECT_FALSE(text.ends_with('\n') || text.ends_with('\r') || text.ends_with(' ')) << text;
}
#endif
