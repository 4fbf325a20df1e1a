// The desktop seams on the Windows the tests run on (under Wine in CI): each call answers,
// and the overlay window is what the crosshair needs.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>
#include <thread>

#include "platform/eventually.hpp"
#include "platform/win32/foreground_probe.hpp"
#include "platform/win32/keyboard_state.hpp"
#include "platform/win32/overlay_window.hpp"
#include "platform/win32/process_list.hpp"
#include "platform/win32/raw_input.hpp"
#include "programs/process_names.hpp"

// Runs the Win32 classes for processes, foreground window, keyboard, raw input and the overlay
// against the live system instead of a scripted desktop. Each test builds its own object, calls it
// and compares the answer with what direct Win32 calls or plain facts about Windows say. The
// overlay window lives on another thread and raw input is run on one, so their changes are waited
// for with eventually. The overlay tests look the window up by class and title, which must stay
// the same as in the overlay's own code.
TEST(Win32ProcessList, FindsThisProcessDirectlyAndInTheSnapshot) {
    Win32ProcessList processes;
    const uint32_t self = GetCurrentProcessId();
    const auto path = processes.image_path(self);
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->ends_with("test_switcher.exe")) << *path;
    EXPECT_EQ(exe_name_of_pid(processes, self), "test_switcher.exe");
    EXPECT_EQ(process_exe_map(processes)[self], "test_switcher.exe");
    // Process ids are multiples of four; this one names no process.
    EXPECT_EQ(processes.image_path(0xFFFFFFF3u), std::nullopt);
}

TEST(Win32ForegroundProbe, AnswersForTheDesktopWindow) {
    Win32ForegroundProbe probe;
    const WindowHandle desktop = probe.desktop_window();
    ASSERT_NE(desktop, 0u);
    EXPECT_EQ(probe.class_name(desktop), "#32769");
    const auto rect = probe.window_rect(desktop);
    const auto monitor = probe.monitor_rect(desktop);
    ASSERT_TRUE(rect);
    ASSERT_TRUE(monitor);
    EXPECT_LT(monitor->left, monitor->right);
    EXPECT_LT(monitor->top, monitor->bottom);
    // Handle 0 stands for no window, and each question about it has a quiet empty answer: process
    // 0, an empty class name, no rectangle.
    EXPECT_EQ(probe.window_process_id(0), 0u);
    EXPECT_EQ(probe.class_name(0), "");
    EXPECT_EQ(probe.window_rect(0), std::nullopt);
    // What these three return depends on the desktop the test runs on, so the test only needs the
    // calls to come back.
    probe.foreground_window();
    probe.shell_window();
    probe.exclusive_fullscreen();
}

TEST(Win32KeyboardState, UnknownCodesAreNeverDown) {
    Win32KeyboardState keys;
    // Virtual-key codes run from 1 to 254, so 0 and 0x1000 lie on either side of the range.
    EXPECT_FALSE(keys.is_down(0));
    EXPECT_FALSE(keys.is_down(0x1000));
}

TEST(Win32RawInput, ListensUntilItsThreadsMessageLoopEnds) {
    Win32RawInput raw_input;
    std::atomic<DWORD> listener{0};
    std::atomic<bool> listening{false}, finished{false};
    // A plain object written by the reader thread. The test reads it only after join, which orders
    // the write before the read.
    std::expected<void, RawInputFailure> listened;
    std::thread reader([&] {
        // Stored before listen is entered, so the thread id is ready by the time listening turns
        // true and WM_QUIT is posted to it.
        listener = GetCurrentThreadId();
        listened = raw_input.listen([&] { listening = true; }, [](const RawInputRecord&) {});
        finished = true;
    });
    // Waits for either flag: when the system refuses the devices, listen returns without calling
    // its first callback and listening stays false.
    ASSERT_TRUE(eventually([&] { return listening || finished; }));
    // The thread's window gave it a message queue, so its quit message arrives.
    if (listening) {
        EXPECT_TRUE(PostThreadMessageW(listener, WM_QUIT, 0, 0));
    }
    reader.join();
    if (listening) {
        EXPECT_TRUE(listened);
    } else {
        // A system that won't take the devices answers with its sentence.
        ASSERT_FALSE(listened);
        const auto* refused = std::get_if<RawInputRegisterFailed>(&listened.error());
        ASSERT_NE(refused, nullptr);
        EXPECT_FALSE(refused->error.empty());
    }
}

TEST(Win32OverlayWindow, IsALayeredClickThroughToolWindowShownTopmostWithoutFocus) {
    Win32OverlayWindow overlay;
    EXPECT_FALSE(overlay.exists());
    ASSERT_TRUE(overlay.create());
    EXPECT_TRUE(overlay.exists());
    const HWND hwnd = FindWindowW(L"BrivelCrosshair", L"Brivel Crosshair");
    ASSERT_NE(hwnd, nullptr);
    const LONG_PTR styles = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    for (const LONG_PTR style : std::initializer_list<LONG_PTR>{WS_EX_LAYERED, WS_EX_TRANSPARENT, WS_EX_TOOLWINDOW, WS_EX_NOACTIVATE}) {
        SCOPED_TRACE(style);
        EXPECT_EQ(styles & style, style);
    }
    // Creating the window doesn't show it; it stays hidden until show_at.
    EXPECT_FALSE(IsWindowVisible(hwnd));

    const auto monitor = overlay.monitor();
    ASSERT_TRUE(monitor);
    EXPECT_GT(monitor->scale, 0.0);
    EXPECT_LT(monitor->area.left, monitor->area.right);

    RgbaImage picture{240, 240, std::vector<uint8_t>(240 * 240 * 4, 0)};
    // The alpha byte of the pixel at row 120, column 120: (120 * 240 + 120) * 4 + 3 = 115683. All
    // other bytes are 0, so the rest of the picture is transparent.
    picture.rgba[(120 * 240 + 120) * 4 + 3] = 255;
    overlay.draw(picture);
    // Taken before show_at, so the comparison below shows whether the overlay took the focus.
    const HWND before = GetForegroundWindow();
    overlay.show_at({100, 80, 240});
    EXPECT_TRUE(eventually([&] { return IsWindowVisible(hwnd) != FALSE; }));
    EXPECT_TRUE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    RECT rect;
    ASSERT_TRUE(GetWindowRect(hwnd, &rect));
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 80);
    EXPECT_EQ(rect.right - rect.left, 240);
    EXPECT_EQ(GetForegroundWindow(), before);

    overlay.hide();
    EXPECT_TRUE(eventually([&] { return IsWindowVisible(hwnd) == FALSE; }));
}

TEST(Win32OverlayWindow, IgnoresACloseAndIsKnownGoneOnceItsThreadStops) {
    Win32OverlayWindow overlay;
    ASSERT_TRUE(overlay.create());
    const HWND hwnd = FindWindowW(L"BrivelCrosshair", L"Brivel Crosshair");
    ASSERT_NE(hwnd, nullptr);
    // SendMessageW returns only after the window has handled the message, so the checks below need
    // no waiting.
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(hwnd)) << "taskkill's close is no end of the overlay";
    EXPECT_TRUE(overlay.exists());

    // A WM_QUIT from outside ends the window's message loop: the window is gone.
    PostThreadMessageW(GetWindowThreadProcessId(hwnd, nullptr), WM_QUIT, 0, 0);
    // Posting only queues the quit message; the window's thread ends some time later, and exists()
    // must notice that by itself.
    ASSERT_TRUE(eventually([&] { return !overlay.exists(); }));
    EXPECT_FALSE(IsWindow(hwnd));
    ASSERT_TRUE(overlay.create()) << "made again when next wanted";
    EXPECT_TRUE(overlay.exists());
    EXPECT_NE(FindWindowW(L"BrivelCrosshair", L"Brivel Crosshair"), nullptr);
}
#endif
