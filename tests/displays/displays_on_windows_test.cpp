// The display services on the real Windows platform. Wine on a bare X server reports every
// mode at 0 Hz, which the list rightly leaves out; in a Wine desktop window of its own the
// display offers Wine's usual modes at 60 Hz, so under Wine the list is checked there. The
// HDR switch, which Wine lacks, is an ordinary refusal.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "displays/display_list.hpp"
#include "displays/hdr_switch.hpp"
#include "platform/platform.hpp"
#include "platform/process_environment.hpp"
#include "platform/win32/handle.hpp"

namespace {
bool under_wine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

// Set in the copy of this program that runs in the desktop window.
constexpr const wchar_t* in_desktop_variable = L"BRIVEL_TEST_IN_WINE_DESKTOP";

void expect_listed_with_modes() {
    auto platform = make_platform(make_environment());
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

// Runs this one test again in a Wine desktop window and gives its report.
std::string run_in_wine_desktop(const std::string& test) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring report = std::wstring(temp) + L"brivel-displays-" + std::to_wstring(GetCurrentProcessId()) + L".xml";
    std::wstring command = L"explorer.exe /desktop=brivel-displays,1920x1080 \"" + std::wstring(self) +
                           L"\" --gtest_filter=" + std::wstring(test.begin(), test.end()) + L" --gtest_output=xml:" + report;
    SetEnvironmentVariableW(in_desktop_variable, L"1");
    STARTUPINFOW startup{.cb = sizeof(STARTUPINFOW)};
    PROCESS_INFORMATION started{};
    const bool ran = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started);
    SetEnvironmentVariableW(in_desktop_variable, nullptr);
    if (!ran) return "explorer.exe did not start";
    const OwnedHandle process(started.hProcess), thread(started.hThread);
    WaitForSingleObject(process.get(), 120'000);
    std::ifstream in{std::filesystem::path(report)};
    std::stringstream text;
    text << in.rdbuf();
    DeleteFileW(report.c_str());
    return text.str();
}
}  // namespace

TEST(DisplaysOnWindows, ListsTheDesktopsDisplaysWithTheirModesLargestFirst) {
    if (!under_wine() || GetEnvironmentVariableW(in_desktop_variable, nullptr, 0) != 0) {
        expect_listed_with_modes();
        return;
    }
    const std::string report = run_in_wine_desktop("DisplaysOnWindows.ListsTheDesktopsDisplaysWithTheirModesLargestFirst");
    EXPECT_NE(report.find(R"(tests="1" failures="0")"), std::string::npos) << report;
}

TEST(DisplaysOnWindows, SwitchingHdrAnswersASentenceWhereWindowsCannot) {
    auto platform = make_platform(make_environment());
    ASSERT_TRUE(platform) << platform.error();
    const auto displays = list_displays(*platform->display_devices, *platform->display_config);
    ASSERT_FALSE(displays.empty());
    // Turning HDR off where it is off already changes nothing on a machine that has it.
    const auto switched = display_set_hdr(*platform->display_config, displays.front().device, false);
    if (switched) return;
    EXPECT_TRUE(std::regex_match(switched.error(),
                                 std::regex(R"(That display isn't connected any more\.)"
                                            R"(|Windows couldn't switch HDR on this display \(error -?\d+\)\.)")))
        << switched.error();
}
#endif
