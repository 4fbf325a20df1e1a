// The end of the program: the screen goes back, within a bounded wait, and the log says
// whether it did; the last window closing does not end the program.
#include <gtest/gtest.h>

#include "app/app_harness.hpp"
#include "app/exit.hpp"
#include "platform/sim/manual_clock.hpp"

namespace {
const char* const no_answer_line =
    "exit: the color thread did not answer within 2 seconds; colors and vibrance may not be restored";

// A shared state by hand, whose colour-apply channel ends with the test in place of the thread.
struct RestoreScreen : testing::Test {
    std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();

    struct Link {
        std::shared_ptr<Core> core;
        ColorReceiver receiver;
    };
    static Link link() {
        ColorChannel channel = make_color_channel();
        auto sink = std::make_shared<ColorSink>(std::move(channel.sender));
        std::shared_ptr<CoreShared> shared(
            new CoreShared{"brivel-hueloft.exe", nullptr, sink, Guarded(SettingsRecord{}), Guarded(LiveState{})});
        std::shared_ptr<Core> core(new Core{
            .shared = shared,
            .engine = std::make_shared<EngineLink>(EngineLink{std::make_shared<SharedEngineStatus>(), sink}),
        });
        return Link{std::move(core), std::move(channel.receiver)};
    }

    void SetUp() override { install_log(files, test_environment(), clock); }
    void TearDown() override { install_log(nullptr, nullptr, nullptr); }
};
}  // namespace

TEST_F(RestoreScreen, TheLogSaysWhetherTheColourThreadPutTheScreenBack) {
    struct Case {
        const char* thread;
        // What the colour-apply thread does with its end of the channel while the exit waits.
        std::function<std::thread(ColorReceiver&)> colour_thread;
        ScreenRestore outcome;
        const char* line;
        // The answer comes in its own time, so waiting for it takes a clock that runs; the
        // manual clock makes a wait without an answer end at once.
        bool real_time = false;
    };
    const Case cases[] = {
        {"answers",
         [](ColorReceiver& receiver) {
             return std::thread([&receiver] { std::get<color_msg::Restore>(*receiver.receive()).reply.send(); });
         },
         ScreenRestore::restored, restored_line, true},
        {"hangs", [](ColorReceiver&) { return std::thread(); }, ScreenRestore::no_answer, no_answer_line},
        {"drops the request",
         [](ColorReceiver& receiver) { return std::thread([&receiver] { (void)receiver.receive(); }); },
         ScreenRestore::no_answer, no_answer_line},
        {"has ended",
         [](ColorReceiver& receiver) {
             ColorReceiver gone = std::move(receiver);
             return std::thread();
         },
         ScreenRestore::thread_gone, "exit: the color thread had already ended; colors and vibrance were not restored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thread);
        Link link = RestoreScreen::link();
        std::thread thread = c.colour_thread(link.receiver);
        RealClock real;
        EXPECT_EQ(restore_screen(*link.core, c.real_time ? static_cast<Clock&>(real) : *clock), c.outcome);
        if (thread.joinable()) thread.join();
        EXPECT_EQ(log_lines(*files).back(), c.line);
    }
}

TEST_F(RestoreScreen, ANoAnswerWaitsTheBoundAndNoLonger) {
    Link link = RestoreScreen::link();
    const auto before = clock->now();
    EXPECT_EQ(restore_screen(*link.core, *clock), ScreenRestore::no_answer);
    EXPECT_EQ(clock->now() - before, restore_bound);
}

namespace {
struct ExitHook : testing::Test, AppHarness {};
}  // namespace

TEST_F(ExitHook, AnExitWithoutACodeIsPreventedAndOneWithACodeIsNot) {
    start_app();
    on_loop([&] {
        RunEvent without = ExitRequested{};
        ::on_run_event(*shell, without, *clock);
        EXPECT_TRUE(std::get<ExitRequested>(without).prevented);
        RunEvent with = ExitRequested{0};
        ::on_run_event(*shell, with, *clock);
        EXPECT_FALSE(std::get<ExitRequested>(with).prevented);
    });
    EXPECT_EQ(log_count(restored_line), 0u) << "only the exit itself restores";
}

TEST_F(ExitHook, QuitWithAHungColourThreadStillEndsAndSaysSo) {
    const auto manual = std::make_shared<ManualClock>();
    exit_clock = manual;
    start_app();
    ASSERT_TRUE(eventually([&] { return applied(); }));
    effect->hang();
    ASSERT_TRUE(tray_icon()->choose("quit"));
    EXPECT_EQ(exit_code(), 0);
    EXPECT_EQ(log_count(restored_line), 0u);
    EXPECT_EQ(log_lines().back(), no_answer_line);
}

TEST_F(ExitHook, SeveralExitRequestsPutTheScreenBackOnce) {
    start_app();
    // The tray's Quit, a close of the window and a signal, all at once.
    on_loop([&] {
        shell->request_exit(0);
        shell->request_exit(0);
    });
    shell->request_exit(0);
    EXPECT_EQ(exit_code(), 0);
    EXPECT_EQ(log_count(restored_line), 1u);
}

namespace {
// The shell alone with the exit hook: no start-up, so there is no shared state.
struct ExitBeforeStartUp : testing::Test, ShellHarness {
    std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
    ManualClock clock;
    void SetUp() override {
        install_log(files, test_environment(), std::make_shared<ManualClock>());
        on_run_event = [this](AppShell& app, RunEvent& event) { ::on_run_event(app, event, clock); };
    }
    void TearDown() override { install_log(nullptr, nullptr, nullptr); }
};
}  // namespace

TEST_F(ExitBeforeStartUp, NothingIsRestoredOrLogged) {
    run();
    shell->request_exit(0);
    EXPECT_EQ(exit_code(), 0);
    EXPECT_TRUE(log_lines(*files).empty());
}

TEST_F(ExitBeforeStartUp, TheLastWindowClosingKeepsTheProgramRunning) {
    context.windows = {WindowDeclaration{.label = "crosshair", .visible = true}};
    run();
    on_loop([&] { (void)shell->get_window("crosshair")->close(); });
    on_loop([] {});
    EXPECT_EQ(events(), (std::vector<std::string>{"exit requested"}));
    EXPECT_TRUE(shell->post([] {})) << "the loop still runs";
}
