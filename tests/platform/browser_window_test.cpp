// Browser windows: the browser that is chosen, what it is told, and on Linux the process
// it runs as.
#include "platform/browser_window.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#ifndef _WIN32
#include <signal.h>
#endif

#include "platform/browser_process.hpp"
#include "platform/eventually.hpp"
#include "platform/scratch_folder.hpp"

namespace {
// Checks how a browser is found and which arguments it gets, then, outside Windows, runs the
// launcher on shell scripts that stand in for the browser. MapEnvironment feeds find_browser from
// a map, so the machine's own variables play no part. The scripts and the tests talk through files
// in a scratch folder: a script writes its arguments or its pid there and the test polls for the
// file. How a browser ended comes back through the callback given to open, which counts it in
// closed or failed.
class MapEnvironment : public Environment {
public:
    explicit MapEnvironment(std::map<std::string, std::string> variables) : variables_(std::move(variables)) {}
    // An empty variable counts as unset, so a PATH of "" looks the same to find_browser as no PATH
    // at all.
    std::optional<std::string> env(const std::string& name) override {
        const auto found = variables_.find(name);
        if (found == variables_.end() || found->second.empty()) return std::nullopt;
        return found->second;
    }
    std::optional<std::string> temp_dir() override { return std::nullopt; }
    std::expected<std::string, uint32_t> own_exe_path() override { return std::unexpected(2u); }

private:
    std::map<std::string, std::string> variables_;
};

// Shared by the argument test and the launched scripts. Although centered is true, the arguments
// name no position unless one is passed in.
const BrowserPage page{
    .url = "http://127.0.0.1:4000/?label=main",
    .profile_folder = "/data/browser/main",
    .width = 1240,
    .height = 820,
    .centered = true,
};
}  // namespace

TEST(BrowserArguments, AnAppWindowOnThePageWithAProfileOfItsOwn) {
    const std::vector<std::string> plain = {
        "--app=http://127.0.0.1:4000/?label=main", "--user-data-dir=/data/browser/main", "--no-first-run",
        "--no-default-browser-check", "--window-size=1240,820",
    };
    EXPECT_EQ(app_mode_arguments(page, std::nullopt), plain);
    // The position comes after all the other arguments; comparing vectors checks the order too.
    // For a window of 1240 by 820, 340,130 is the centred place on a screen of 1920 by 1080: (1920
    // - 1240) / 2 and (1080 - 820) / 2.
    auto placed = plain;
    placed.push_back("--window-position=340,130");
    EXPECT_EQ(app_mode_arguments(page, WindowPosition{340, 130}), placed);
}

TEST(FindBrowser, TheVariableDecidesWhenItIsSet) {
    // "none" turns the browser off even though there is a PATH to search. Any other value, as in
    // the second half, comes back as it stands.
    MapEnvironment none({{"BRIVEL_BROWSER", "none"}, {"PATH", "/usr/bin"}});
    EXPECT_EQ(find_browser(none), std::nullopt);
    MapEnvironment chosen({{"BRIVEL_BROWSER", "/opt/browser/run"}, {"PATH", "/usr/bin"}});
    EXPECT_EQ(find_browser(chosen), "/opt/browser/run");
}

TEST(PathFolders, TheFoldersInOrderWithoutTheEmptyEntries) {
    struct Case {
        std::string_view path;
        char separator;
        std::vector<std::string> want;
    };
    // The second path splits into five entries, of which only /opt/bin isn't empty. A trailing
    // backslash stays part of its folder.
    const Case cases[] = {
        {"/usr/local/bin:/usr/bin", ':', {"/usr/local/bin", "/usr/bin"}},
        {"::/opt/bin::", ':', {"/opt/bin"}},
        {"", ':', {}},
        // A drive's colon is no separator on Windows.
        {R"(C:\Windows;;D:\Tools\)", ';', {R"(C:\Windows)", R"(D:\Tools\)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(path_folders(c.path, c.separator), c.want);
    }
}

#ifndef _WIN32
namespace {
// The stream is a temporary, so the script is written and closed before the permissions change and
// before anyone runs it. An existing script at the path is replaced, which lets a test make a new
// browser for each case.
void make_program(const std::filesystem::path& path, const std::string& script) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << script;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}
}  // namespace

// The kind of browser outranks the order of the folders: in the first case Edge wins from the
// second folder although Chromium stands in the first.
TEST(FindBrowser, EdgeBeforeChromiumAlongThePath) {
    ScratchFolder folder("find-browser");
    const auto first = folder.path() / "first", second = folder.path() / "second";
    make_program(first / "chromium", "#!/bin/sh\n");
    make_program(second / "microsoft-edge", "#!/bin/sh\n");
    // It has an Edge name and lies in the first folder, but isn't executable, so the search has to
    // pass over it.
    std::ofstream(first / "microsoft-edge-stable") << "not a program";

    struct Case {
        const char* what;
        std::string path;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {"edge later on the path", first.string() + ":" + second.string(), (second / "microsoft-edge").string()},
        {"chromium only", "::" + first.string(), (first / "chromium").string()},
        {"nothing", (folder.path() / "empty").string(), std::nullopt},
        {"no path", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapEnvironment environment({{"PATH", c.path}});
        EXPECT_EQ(find_browser(environment), c.found);
    }
}

namespace {
// A stand-in browser: writes its arguments where the test reads them, then waits (or
// leaves at once, like a user closing its window).
struct PosixBrowserTest : testing::Test {
    // Must stay above arguments, whose initializer uses it: members are initialized in the order
    // they are declared.
    ScratchFolder folder{"browser"};
    std::filesystem::path arguments = folder.path() / "arguments";
    std::atomic<int> closed = 0;
    std::atomic<int> failed = 0;

    // The script writes its arguments to a .part file, one to a line, and then renames it. A test
    // that waits for the final name therefore never reads a half-written list. The commands in
    // `then` run after that and decide how long the browser lives and how it ends.
    std::shared_ptr<BrowserLauncher> browser(const std::string& then) {
        const auto program = folder.path() / "browser";
        make_program(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + arguments.string() + ".part'\nmv '" +
                                  arguments.string() + ".part' '" + arguments.string() + "'\n" + then + "\n");
        return make_browser_launcher(program.string());
    }
    // The callback counts into the fixture, so the window must not outlive it; the tests keep
    // their windows in local variables. A failed open is recorded and gives a null pointer, which
    // callers check before they go on.
    std::unique_ptr<BrowserWindow> open(BrowserLauncher& launcher) {
        auto window = launcher.open(page, [this](BrowserEnd end) { ++(end == BrowserEnd::closed ? closed : failed); });
        EXPECT_TRUE(window) << window.error();
        return window ? std::move(*window) : nullptr;
    }
    // The script's part that tells the test the browser's pid, and the pid it told.
    std::string tells_pid() const {
        // $$ is the shell's own pid, and it stays valid after an exec, which replaces the program
        // but keeps the process.
        const std::string file = (folder.path() / "pid").string();
        return "echo $$ > '" + file + ".part'; mv '" + file + ".part' '" + file + "'\n";
    }
    // Answers 0 when no pid could be read.
    pid_t pid_told() {
        EXPECT_TRUE(eventually([&] { return std::filesystem::exists(folder.path() / "pid"); }));
        pid_t pid = 0;
        std::ifstream(folder.path() / "pid") >> pid;
        return pid;
    }
    std::vector<std::string> arguments_given() {
        std::ifstream file(arguments);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
};
}  // namespace

TEST_F(PosixBrowserTest, StartsTheBrowserInAppModeAndEndsItToHideTheWindow) {
    auto launcher = browser("exec sleep 60");
    auto window = open(*launcher);
    ASSERT_TRUE(window);
    // The script must have written its arguments before hide ends it, or the file might never
    // appear.
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(arguments); }));
    EXPECT_EQ(arguments_given(), app_mode_arguments(page, std::nullopt));
    EXPECT_TRUE(window->is_open());

    EXPECT_TRUE(window->apply(WindowOp::focus));
    EXPECT_TRUE(window->is_open());
    ASSERT_TRUE(window->apply(WindowOp::hide));
    EXPECT_FALSE(window->is_open());
    // The window is destroyed before the count is read, so an end reported during its destruction
    // would show as well.
    window.reset();
    EXPECT_EQ(closed, 0) << "ending the browser is no close by the user";
}

TEST_F(PosixBrowserTest, HidingAsksTheBrowserToEndWithoutWaitingForIt) {
    // A browser that will not end when asked: only the kill, seconds later, ends it.
    auto launcher = browser(tells_pid() + "trap '' TERM\nexec sleep 60");
    auto window = open(*launcher);
    ASSERT_TRUE(window);
    const pid_t pid = pid_told();
    // A pid of 0 would make the kill calls below address the test's own process group.
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(window->apply(WindowOp::hide));
    EXPECT_FALSE(window->is_open());
    // Signal 0 sends nothing and only asks whether the process exists. An ended child that nobody
    // has waited for still exists, so the check after reset also shows that it was collected.
    EXPECT_EQ(::kill(pid, 0), 0) << "hide came back before the browser ended";
    window.reset();
    EXPECT_NE(::kill(pid, 0), 0) << "the browser has ended when its window is gone";
    EXPECT_EQ(closed + failed, 0);
}

TEST_F(PosixBrowserTest, ABrowserThatEndsByItselfIsAClosedWindowUnlessItFailedOrEndedAtOnce) {
    struct Case {
        const char* then;
        BrowserEnd want;
    };
    // Both the exit status and the running time count: an exit with 0 is a close by the user after
    // 2.5 seconds but a failure right after the start.
    const Case cases[] = {
        {"sleep 2.5; exit 0", BrowserEnd::closed},
        {"exit 0", BrowserEnd::failed},
        {"sleep 2.5; exit 1", BrowserEnd::failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.then);
        closed = failed = 0;
        auto launcher = browser(c.then);
        auto window = open(*launcher);
        ASSERT_TRUE(window);
        ASSERT_TRUE(eventually([&] { return closed + failed == 1; }));
        // Exactly one end was counted, so if it isn't in closed it is in failed.
        EXPECT_EQ(closed == 1 ? BrowserEnd::closed : BrowserEnd::failed, c.want);
        EXPECT_FALSE(window->is_open());
    }
}

TEST_F(PosixBrowserTest, TheBrowsersProcessIsTheProgramsOwnFromItsStartUntilItHasEnded) {
    struct Case {
        const char* what;
        const char* then;
        std::function<void(std::unique_ptr<BrowserWindow>&)> end;
    };
    const Case cases[] = {
        {"ended by itself", "sleep 0.5", [](auto&) {}},
        {"asked to end", "exec sleep 60", [](auto& window) { ASSERT_TRUE(window->apply(WindowOp::hide)); }},
        {"ended with its window", "exec sleep 60", [](auto& window) { window.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Otherwise pid_told would find the file of the previous case and answer the pid of a
        // browser that is gone.
        std::filesystem::remove(folder.path() / "pid");
        auto launcher = browser(tells_pid() + c.then);
        auto window = open(*launcher);
        ASSERT_TRUE(window);
        // Taken once and asked twice: the same object has to know the process while it runs and
        // drop it after its end.
        const auto own = launcher->processes();
        const pid_t pid = pid_told();
        EXPECT_TRUE(own->contains(static_cast<uint32_t>(pid)));
        c.end(window);
        EXPECT_TRUE(eventually([&] { return !own->contains(static_cast<uint32_t>(pid)); }));
    }
}

TEST_F(PosixBrowserTest, ABrowserThatIsNotThereIsASentence) {
    // Making the launcher doesn't report the missing program; the error comes from open.
    auto launcher = make_browser_launcher((folder.path() / "missing").string());
    auto window = launcher->open(page, [](BrowserEnd) {});
    ASSERT_FALSE(window);
    EXPECT_NE(window.error().find("could not be started"), std::string::npos) << window.error();
}
#endif
