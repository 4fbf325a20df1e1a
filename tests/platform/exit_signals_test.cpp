// Ctrl+C and a plain kill become a call the program answers in its own time.
#ifndef _WIN32  // a Windows GUI program gets no such signals
#include "platform/exit_signals.hpp"

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>

#include "platform/eventually.hpp"

// Raises real signals in the test process and counts the calls that watch_exit_signals makes for
// them while its result is alive.
TEST(ExitSignals, SigtermSigintAndSighupBecomeCalls) {
    std::atomic<int> calls = 0;
    auto watch = watch_exit_signals([&] { ++calls; });
    ASSERT_TRUE(watch) << watch.error();
    int want = 0;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        ASSERT_EQ(::raise(signal), 0);
        ++want;
        // Each call is awaited before the next signal is raised, so the count has to pass through
        // 1, 2 and 3.
        ASSERT_TRUE(eventually([&] { return calls == want; }));
    }
}

TEST(ExitSignals, OneWatchAtATimeAndTheEarlierHandlingComesBackAfterIt) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    // Ignoring SIGTERM first gives the watch an earlier handling that differs from the default, so
    // that its return can be recognized.
    ASSERT_EQ(::sigaction(SIGTERM, &ignore, &before), 0);
    {
        auto watch = watch_exit_signals([] {});
        ASSERT_TRUE(watch) << watch.error();
        EXPECT_FALSE(watch_exit_signals([] {}));
    }
    struct sigaction after {};
    // One call puts the test program's own handling back and reads what the watch left.
    ASSERT_EQ(::sigaction(SIGTERM, &before, &after), 0);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    auto again = watch_exit_signals([] {});
    EXPECT_TRUE(again) << "a watch can follow one that ended";
}
#endif
