// The main window's browser is the program's own: while a window of that process is in
// front the look being edited shows, and the running-apps list leaves its windows out. A
// browser of the user's own, with the same exe, is just another program; so is whatever
// later has the pid of a browser that has ended.
#include <gtest/gtest.h>

#include "app/app_harness.hpp"
#include "color/boost_fade.hpp"
#include "desktop/main_window.hpp"
#include "ipc/dispatch.hpp"

namespace {

constexpr const char* edge = R"(C:\Program Files (x86)\Microsoft\Edge\Application\msedge.exe)";
constexpr uint32_t users_browser = 900;
constexpr WindowHandle main_browser_window = 0x7100;
constexpr WindowHandle users_browser_window = 0x900;
const Look edited{.saturation = 180, .contrast = 120};

struct OwnWindow : testing::Test, AppHarness {
    uint32_t shell_browser = 0;  // the pid of the browser that shows the main window

    void SetUp() override {
        invoke_handler = dispatch_command;
        start_app();
        ASSERT_EQ(browsers->opened_count(), 1u) << "the main window shows at start";
        shell_browser = browser_pid(0);
        // Both browsers run the same program; each has one window.
        desktop->with([&](LiveDesktopState& d) {
            d.programs = {{shell_browser, edge}, {users_browser, edge}};
            d.windows = {
                {.handle = main_browser_window, .pid = shell_browser, .class_name = "Chrome_WidgetWin_1",
                 .title = u"Brivel Hueloft"},
                {.handle = users_browser_window, .pid = users_browser, .class_name = "Chrome_WidgetWin_1",
                 .title = u"News - Microsoft Edge"},
            };
        });
    }

    uint32_t browser_pid(std::size_t index) {
        const std::lock_guard lock(browsers->mutex);
        return browsers->windows.at(index)->pid;
    }
    bool counts_as_own(uint32_t pid) { return shell->own_processes()->contains(pid); }

    std::expected<nlohmann::ordered_json, std::string> call(const std::string& command,
                                                            nlohmann::json args = nlohmann::json::object()) {
        return pages->call(command, std::move(args));
    }
    std::string running_apps() {
        const auto answer = call("running_apps");
        EXPECT_TRUE(answer) << answer.error();
        return answer ? answer->dump() : "";
    }

    // Puts the window in front and waits for the foreground watcher's next pass to see it.
    void bring_to_front(WindowHandle window, bool own) {
        desktop->with([&](LiveDesktopState& d) { d.foreground = window; });
        ASSERT_TRUE(eventually([&] {
            const LiveState live = core()->shared->live.copy();
            return live.foreground == "msedge.exe" && live.own_window == own;
        }));
    }
    bool screen_shows(const Look& look) {
        return eventually([&] { return world->screen().color_effect == fade_matrix(look, std::nullopt, 0, false); });
    }
    LookSource source() { return core()->shared->live.copy().last_active->source; }
};

}  // namespace

TEST_F(OwnWindow, TheShellsBrowserInFrontPreviewsTheEditedLookAndIsNotListed) {
    ASSERT_TRUE(counts_as_own(shell_browser));
    EXPECT_FALSE(counts_as_own(users_browser));

    bring_to_front(main_browser_window, true);
    ASSERT_EQ(call("preview_look", {{"look", write_look_json(edited)}}), nlohmann::ordered_json(nullptr));
    EXPECT_TRUE(screen_shows(edited));
    EXPECT_EQ(source(), LookSource(EditingSource{}));
    EXPECT_EQ(running_apps(), R"([{"exe":"msedge.exe","title":"News - Microsoft Edge"}])");

    // The user's own browser in front is another program: the default look comes back.
    bring_to_front(users_browser_window, false);
    EXPECT_TRUE(screen_shows(Look{}));
    EXPECT_EQ(source(), LookSource(DefaultSource{}));
}

TEST_F(OwnWindow, ThePidFollowsTheBrowserThatShowsTheWindowNow) {
    bring_to_front(main_browser_window, true);
    ASSERT_TRUE(call("preview_look", {{"look", write_look_json(edited)}}));
    ASSERT_TRUE(screen_shows(edited));

    // The browser has ended; a process that later has its pid is nothing of the program's.
    browsers->user_closes(0);
    EXPECT_FALSE(counts_as_own(shell_browser));
    bring_to_front(main_browser_window, false);
    EXPECT_TRUE(screen_shows(Look{}));
    EXPECT_EQ(running_apps(), R"([{"exe":"msedge.exe","title":"Brivel Hueloft"}])");

    // Shown again, the window has a browser of its own again, and that one counts.
    on_loop([&] { show_main_window(*shell); });
    ASSERT_EQ(browsers->opened_count(), 2u);
    const uint32_t restarted = browser_pid(1);
    EXPECT_TRUE(counts_as_own(restarted));
    desktop->with([&](LiveDesktopState& d) {
        d.programs = {{restarted, edge}, {users_browser, edge}};
        d.windows.front() = {.handle = 0x7200, .pid = restarted, .class_name = "Chrome_WidgetWin_1",
                             .title = u"Brivel Hueloft"};
    });
    bring_to_front(0x7200, true);
    EXPECT_TRUE(screen_shows(edited));
    EXPECT_EQ(running_apps(), R"([{"exe":"msedge.exe","title":"News - Microsoft Edge"}])");
}
