// The browser's start on Windows, with a stand-in for the browser: the command line it is
// given and its process, which is the program's own until it has ended.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/browser_window.hpp"
#include "platform/eventually.hpp"
#include "platform/scratch_folder.hpp"
#include "platform/win32/handle.hpp"
#include "platform/win32/wide.hpp"

namespace {
// Built beside this test program.
std::string stand_in_browser() {
    wchar_t path[MAX_PATH];
    // A null module handle means the running program itself, so the folder does not depend on the
    // working directory.
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return (std::filesystem::path(std::wstring(path, length)).parent_path() / "stand_in_browser.exe").string();
}

struct Told {
    uint32_t pid = 0;
    std::vector<std::string> arguments;
};

// Expects a whole file: the process id in decimal, a newline, then the command line. A text
// without a number at its start makes stoul throw.
Told read_told(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    const std::size_t line_end = text.find(L'\n');
    Told told{static_cast<uint32_t>(std::stoul(text.substr(0, line_end)))};
    int count = 0;
    // The pointer array and its strings share one block, which a single LocalFree releases; the
    // strings are therefore copied out before `block` ends.
    const Owned<&LocalFree> block(CommandLineToArgvW(text.substr(line_end + 1).c_str(), &count));
    const auto* argv = static_cast<wchar_t* const*>(block.get());
    for (int i = 1; i < count; ++i) told.arguments.push_back(utf8_of(argv[i], std::wcslen(argv[i])));
    return told;
}
}  // namespace

TEST(Win32Browser, StartsOnThePagesProfileFolderAndIsTheProgramsOwnUntilItHasEnded) {
    ScratchFolder folder("browser");
    const auto told_file = folder.path() / "told";
    // Has to be set before the launch, because a child process gets its copy of the environment
    // when it starts.
    ASSERT_TRUE(SetEnvironmentVariableW(L"BRIVEL_STAND_IN_OUT", told_file.wstring().c_str()));
    const BrowserPage page{
        .url = "http://127.0.0.1:4000/?label=main",
        .profile_folder = (folder.path() / "Brivel Hueloft" / "browser" / "main").string(),
        .width = 1240,
        .height = 820,
    };
    auto launcher = make_browser_launcher(stand_in_browser());
    auto window = launcher->open(page, [](BrowserEnd) {});
    ASSERT_TRUE(window) << window.error();
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(told_file); }));
    const Told told = read_told(told_file);
    EXPECT_EQ(told.arguments, app_mode_arguments(page, std::nullopt));
    EXPECT_TRUE(launcher->processes()->contains(told.pid));

    // Opened while the process still runs. The handle keeps the process object, so its end can be
    // seen after the id has left the launcher's list.
    const OwnedHandle process(OpenProcess(SYNCHRONIZE, FALSE, told.pid));
    ASSERT_TRUE(process);
    window->reset();
    EXPECT_FALSE(launcher->processes()->contains(told.pid));
    // A timeout of 0 only looks, so the process must have ended by the time reset() returned.
    EXPECT_EQ(WaitForSingleObject(process.get(), 0), WAIT_OBJECT_0) << "ended with its window";
}
#endif
