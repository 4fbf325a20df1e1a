// Threads with the stack they ask for, a name, and a sentence when they cannot start.
#include "platform/spawn_thread.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#ifndef _WIN32
#include <pthread.h>
#endif

#include "platform/eventually.hpp"

namespace {
// Touches `bytes` of stack: more than a default thread of mingw (1 MiB) has.
__attribute__((noinline)) void use_stack(std::size_t bytes) {
    // The block belongs to this frame and goes when the function returns. `volatile` keeps the
    // writes, which nothing reads, from being dropped.
    auto* block = static_cast<volatile char*>(__builtin_alloca(bytes));
    // One write every 4096 bytes is enough to touch each page of that size: 5 MiB takes 1280
    // writes.
    for (std::size_t i = 0; i < bytes; i += 4096) block[i] = 1;
}
}  // namespace

TEST(SpawnThread, RunsTheBodyOnAThreadOfItsOwnWithTheStackItAskedFor) {
    std::atomic<bool> ran = false;
    std::thread::id body_thread;
    // Asks for 8 MiB and uses 5 of them; with too small a stack the process would crash here
    // rather than fail a check.
    auto thread = spawn_thread("big-stack", std::size_t{8} << 20, [&] {
        body_thread = std::this_thread::get_id();
        use_stack(std::size_t{5} << 20);
        ran = true;
    });
    ASSERT_TRUE(thread) << thread.error();
    thread->join();
    EXPECT_TRUE(ran);
    EXPECT_NE(body_thread, std::this_thread::get_id());
}

#ifndef _WIN32
TEST(SpawnThread, NamesTheThreadCutToWhatLinuxKeeps) {
    struct Case {
        const char* asked;
        const char* kept;
    };
    // Linux keeps 16 bytes for a name, the terminating zero included, so the 26 characters of the
    // second one are cut to 15.
    const Case cases[] = {{"keys", "keys"}, {"a-name-longer-than-fifteen", "a-name-longer-t"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        char name[32] = {};
        auto thread = spawn_thread(c.asked, helper_thread_stack,
                                   [&] { pthread_getname_np(pthread_self(), name, sizeof name); });
        ASSERT_TRUE(thread) << thread.error();
        thread->join();
        EXPECT_STREQ(name, c.kept);
    }
}
#endif

TEST(SpawnThread, AStackTheSystemCannotGiveIsASentence) {
    // 1 << 46 bytes are 64 TiB. The refusal has to come back as an error value, not as an
    // exception.
    auto thread = spawn_thread("huge", std::size_t{1} << 46, [] {});
    ASSERT_FALSE(thread);
    EXPECT_FALSE(thread.error().empty());
}

TEST(SpawnThread, ADroppedThreadRunsOnByItself) {
    // Declared outside the scope below, since the thread may write to it after its handle is gone.
    std::atomic<bool> ran = false;
    {
        auto thread = spawn_thread("detached", helper_thread_stack, [&] { ran = true; });
        ASSERT_TRUE(thread) << thread.error();
    }
    EXPECT_TRUE(eventually([&] { return ran.load(); }));
}
