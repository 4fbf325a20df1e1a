// The desktop shell's Windows parts on the machine they run on: the notification-area
// icon (under Wine with an X display, Shell_NotifyIconW takes it) and Edge's command line.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <atomic>
#include <mutex>

#include "platform/win32/browser_window.hpp"
#include "platform/win32/handle.hpp"
#include "platform/win32/tray_icon.hpp"
#include "platform/win32/wide.hpp"

// Checks the tray icon on Windows and the command line built for the browser. Mouse messages are
// first mapped to events directly, then sent to the icon's window as the notification area would
// send them, with the fixture collecting what on_icon receives. The tests use SendMessageW, which
// returns only after the window has handled the message, so they can check the outcome at once.
// Further tests send the window the news of a restarted taskbar, a close and the end of the
// session. The last one lets Windows split a built command line and compares the parts.
TEST(Win32TrayEvents, EachMouseMessageOfTheIconStandsForItsEvent) {
    struct Case {
        UINT message;
        std::optional<TrayIconEvent> event;
    };
    // The last case shows that a message without an event of its own gives nullopt rather than the
    // nearest click.
    const Case cases[] = {
        {WM_LBUTTONUP, TrayClick{MouseButton::left, ButtonState::up}},
        {WM_LBUTTONDOWN, TrayClick{MouseButton::left, ButtonState::down}},
        {WM_RBUTTONUP, TrayClick{MouseButton::right, ButtonState::up}},
        {WM_MBUTTONDOWN, TrayClick{MouseButton::middle, ButtonState::down}},
        {WM_LBUTTONDBLCLK, TrayDoubleClick{MouseButton::left}},
        {WM_MOUSEMOVE, TrayPointerMove{}},
        {WM_CONTEXTMENU, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(tray_event_of(c.message), c.event);
    }
}

namespace {
struct Win32TrayTest : testing::Test {
    // Guards `events`, since on_icon may run on another thread than the test's.
    std::mutex mutex;
    std::vector<TrayIconEvent> events;

    std::unique_ptr<Win32TrayIcon> add() {
        // 2 x 2 pixels of four bytes each make the 16 bytes of the picture. In a Windows menu text
        // a single & marks the next character as the access key unless it is doubled.
        TrayIconSetup setup{
            .icon = RgbaImage{2, 2, std::vector<uint8_t>(16, 200)},
            .tooltip = "Test tray",
            .menu = {TrayMenuLine{"open", "Open & see"}, TrayMenuSeparator{}, TrayMenuLine{"quit", "Quit"}},
            .menu_on_left_click = false,
        };
        auto icon = Win32TrayIcon::add(std::move(setup), TrayIconCallbacks{
                                                            .on_icon =
                                                                [this](const TrayIconEvent& event) {
                                                                    const std::lock_guard lock(mutex);
                                                                    events.push_back(event);
                                                                },
                                                            .on_menu = {},
                                                        });
        EXPECT_TRUE(icon);
        // Null when the icon was refused, which is why each test asserts the pointer before it
        // uses it.
        return icon ? std::move(*icon) : nullptr;
    }
};
}  // namespace

TEST_F(Win32TrayTest, TheIconGoesIntoTheNotificationAreaAndTakesANewTooltip) {
    auto icon = add();
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->set_tooltip("Test tray (paused)"));
    // The shell's tooltip field holds 128 characters with the terminating zero, so 300 cannot fit.
    EXPECT_TRUE(icon->set_tooltip(std::string(300, 'x'))) << "a long tooltip is cut, not refused";
}

TEST_F(Win32TrayTest, ClicksOnTheIconReachItsCallback) {
    auto icon = add();
    ASSERT_TRUE(icon);
    // The notification area sends the icon's id and the mouse message.
    SendMessageW(icon->window(), tray_callback_message, 1, WM_LBUTTONDOWN);
    SendMessageW(icon->window(), tray_callback_message, 1, WM_LBUTTONUP);
    // Taken only after both messages were sent: on_icon locks the same mutex, so holding it across
    // SendMessageW would block the handler.
    const std::lock_guard lock(mutex);
    EXPECT_EQ(events, (std::vector<TrayIconEvent>{TrayClick{MouseButton::left, ButtonState::down},
                                                  TrayClick{MouseButton::left, ButtonState::up}}));
}

TEST_F(Win32TrayTest, ARestartedTaskbarGetsTheIconBack) {
    auto icon = add();
    ASSERT_TRUE(icon);
    // A name registered this way gives the same message number in every program of the session.
    // Explorer broadcasts this one when its taskbar has been created, so sending it plays a
    // restart.
    SendMessageW(icon->window(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(icon->set_tooltip("still there"));
}

TEST(Win32TrayWindow, TakesACloseAndTheSessionsEndToTheProgramAndStaysUntilItsOwnerEnds) {
    // Declared before the icon, so the counters outlive the callbacks that refer to them; atomic,
    // as those may run on another thread.
    std::atomic<int> closes = 0, session_ends = 0;
    auto icon = Win32TrayIcon::add(TrayIconSetup{.tooltip = "Test tray"},
                                   TrayIconCallbacks{.on_close = [&] { ++closes; },
                                                     .on_session_end = [&] { ++session_ends; }});
    ASSERT_TRUE(icon);
    const HWND hwnd = (*icon)->window();
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(closes, 1);
    // Windows' default handling of WM_CLOSE would have destroyed the window.
    EXPECT_TRUE(IsWindow(hwnd)) << "the window is the program's to end";

    EXPECT_EQ(SendMessageW(hwnd, WM_QUERYENDSESSION, 0, 0), TRUE) << "the session may end";
    // The first parameter says whether the session is really ending; FALSE follows a query that
    // was answered with no.
    SendMessageW(hwnd, WM_ENDSESSION, FALSE, 0);
    EXPECT_EQ(session_ends, 0) << "a session end that was called off ends nothing";
    SendMessageW(hwnd, WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(session_ends, 1);
}

TEST(Win32BrowserCommandLine, SplitsBackIntoTheSameArguments) {
    // Backslashes are special to the splitting only in front of a quote. An argument with spaces
    // that ends in a backslash needs that one doubled, or it would escape the closing quote, and
    // an empty argument needs a pair of quotes, or it would vanish.
    const std::vector<std::string> arguments = {
        R"(C:\Program Files (x86)\Microsoft\Edge\Application\msedge.exe)",
        "--app=http://127.0.0.1:4000/",
        R"(--user-data-dir=C:\Users\Ann Lee\AppData\Roaming\Tool\browser\main)",
        R"(ends with a backslash\)",
        R"(a "quoted" word)",
        R"(back\\"slashes)",
        "",
        "ünïcødé",
    };
    std::wstring line = command_line_of(arguments);
    int count = 0;
    const Owned<&LocalFree> block(CommandLineToArgvW(line.c_str(), &count));
    ASSERT_TRUE(block);
    const auto* argv = static_cast<wchar_t* const*>(block.get());
    // Has to stop the test on a mismatch, because the loop below indexes `arguments` up to
    // `count`.
    ASSERT_EQ(static_cast<std::size_t>(count), arguments.size());
    for (int i = 0; i < count; ++i) EXPECT_EQ(utf8_of(argv[i], std::wcslen(argv[i])), arguments[i]);
}
#endif
