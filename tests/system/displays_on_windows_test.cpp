// The display services on the real Windows platform. Under Wine the desktop's display has a
// mode list of its own, and the HDR switch, which Wine lacks, is an ordinary refusal.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <regex>

#include "platform/platform.hpp"
#include "system/display_list.hpp"
#include "system/hdr_switch.hpp"

TEST(DisplaysOnWindows, ListsTheDesktopsDisplaysWithTheirModesLargestFirst) {
    auto platform = make_platform();
    ASSERT_TRUE(platform) << platform.error();
    const auto displays = list_displays(*platform->display_devices, *platform->display_config);
    ASSERT_FALSE(displays.empty());
    EXPECT_TRUE(displays.front().primary);
    for (const auto& display : displays) {
        SCOPED_TRACE(display.device);
        EXPECT_FALSE(display.device.empty());
        ASSERT_FALSE(display.modes.empty());
        const auto key = [](const Mode& m) { return std::tuple(m.width, m.height, m.hz); };
        EXPECT_TRUE(std::ranges::is_sorted(display.modes, std::ranges::greater{}, key));
        EXPECT_EQ(std::ranges::adjacent_find(display.modes), display.modes.end());
    }
}

TEST(DisplaysOnWindows, SwitchingHdrAnswersASentenceWhereWindowsCannot) {
    auto platform = make_platform();
    ASSERT_TRUE(platform) << platform.error();
    const auto displays = list_displays(*platform->display_devices, *platform->display_config);
    ASSERT_FALSE(displays.empty());
    // Turning HDR off where it is off already changes nothing on a machine that has it.
    const auto switched = display_set_hdr(*platform->display_config, displays.front().device, false);
    if (!switched)
        EXPECT_TRUE(std::regex_match(switched.error(),
                                     std::regex(R"(That display isn't connected any more\.)"
                                                R"(|Windows couldn't switch HDR on this display \(error -?\d+\)\.)")))
            << switched.error();
}
#endif
