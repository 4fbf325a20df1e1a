// The simulated live desktop: a thread waiting for the desktop wakes only for what it waits
// for, and the overlay's calls are kept only for a test that asks.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/eventually.hpp"
#include "platform/sim/keyboard_state.hpp"
#include "platform/sim/live_desktop.hpp"
#include "platform/sim/overlay_window.hpp"

TEST(SimLiveDesktop, AWaiterWakesOnlyOnceWhatItWaitsForHolds) {
    auto desktop = std::make_shared<LiveDesktop>(plausible_live_desktop());
    SimKeyboardState keyboard(desktop);
    std::atomic<int> looks = 0;  // how often the waiting thread looked at the desktop
    std::thread waiter([&] {
        const auto waiting = std::this_thread::get_id();
        desktop->when(
            [&](const LiveDesktopState& d) {
                if (std::this_thread::get_id() == waiting) ++looks;
                return d.raw_input.loop_ends;
            },
            [](LiveDesktopState&) {});
    });
    ASSERT_TRUE(eventually([&] { return looks == 1; }));

    // The hotkey loop asks for a key every 16 ms: none of that concerns the waiter.
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(keyboard.is_down(36));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(looks, 1);

    desktop->with([](LiveDesktopState& d) { d.raw_input.loop_ends = true; });
    waiter.join();
    EXPECT_EQ(looks, 2);
}

TEST(SimLiveDesktop, KeepsTheOverlaysCallsOnlyWhenAsked) {
    // With the crosshair on, the foreground watcher shows the overlay again every second.
    for (const CallRecord record : {CallRecord::dropped, CallRecord::kept}) {
        auto desktop = std::make_shared<LiveDesktop>(plausible_live_desktop(), record);
        SimOverlayWindow window(desktop);
        ASSERT_TRUE(window.create());
        for (int32_t x = 0; x < 100; ++x) window.show_at({x, 0, 240});
        const SimOverlay overlay = desktop->with([](const LiveDesktopState& d) { return d.overlay; });
        EXPECT_EQ(overlay.placement, (OverlayPlacement{99, 0, 240}));
        EXPECT_EQ(overlay.record.calls.size(), record == CallRecord::kept ? 101u : 0u);
    }
}
