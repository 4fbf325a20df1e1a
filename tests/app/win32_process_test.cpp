// The built Windows program as a process of its own, as Windows and its tools meet it:
// taskkill, the session's end, a window closed from outside, a browser that will not start.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "http/test_client.hpp"
#include "platform/scratch_folder.hpp"
#include "platform/win32/handle.hpp"
#include "platform/win32/wide.hpp"

namespace {
using namespace std::chrono_literals;

// Wine starts slowly; a test that passes never waits for it.
constexpr auto patience = 20s;

// The check runs before the clock is looked at, so a bound of zero still gives it one try. The
// bound limits the waiting, not the check itself: a slow check can make the call last longer.
template <class Check> bool eventually_true(Check check, std::chrono::milliseconds bound = patience) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!check()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// The result keeps its trailing separator, so a file name can be appended directly.
std::wstring folder_of_this_exe() {
    std::wstring exe(MAX_PATH, L'\0');
    // The call returns the number of characters written, without the terminating zero, and the
    // resize cuts the buffer to that.
    exe.resize(GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size())));
    // For C:\b\t.exe the last separator is at index 4, so the first 5 characters, C:\b\, remain.
    return exe.substr(0, exe.find_last_of(L"\\/") + 1);
}

// This process's environment with some variables set to the test's values.
std::wstring environment_block(const std::map<std::wstring, std::wstring>& overrides) {
    // An environment block is a run of name=value strings, each ended by a zero, with one more
    // zero after the last.
    std::wstring block;
    const wchar_t* all = GetEnvironmentStringsW();
    for (const wchar_t* entry = all; *entry; entry += std::wcslen(entry) + 1) {
        const std::wstring line(entry);
        // The search starts at index 1 because Windows keeps entries whose name begins with an
        // equals sign: "=C:=C:\dir" has the name "=C:".
        const auto name = line.substr(0, line.find(L'=', 1));
        // Dropped here and added below, so that the block does not hold the same name twice.
        if (overrides.count(name)) continue;
        block += line;
        block += L'\0';
    }
    // The block belongs to the caller and is freed once its lines have been copied.
    FreeEnvironmentStringsW(const_cast<wchar_t*>(all));
    for (const auto& [name, value] : overrides) block += name + L"=" + value + L'\0';
    block += L'\0';
    return block;
}

// Carries the search through EnumWindows: the process and the class go in, the matching windows
// come back in found.
struct WindowOfProcess {
    DWORD process;
    std::wstring class_name;
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND hwnd, LPARAM raw) {
    auto& search = *reinterpret_cast<WindowOfProcess*>(raw);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    // Room for 63 characters and the zero; a longer class name is cut and would not match.
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, static_cast<int>(std::size(name)));
    if (process == search.process && search.class_name == name) search.found.push_back(hwnd);
    // TRUE keeps the enumeration going, so that all matches are collected and not just the first.
    return TRUE;
}

// A command of Wine's own (taskkill, wineboot), run to its end.
bool run_tool(std::wstring command_line) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, so it gets the function's own copy and not a
    // constant string.
    if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return false;
    const OwnedHandle process(started.hProcess), thread(started.hThread);
    // True means that the tool ended within 30 seconds, not that it succeeded; its exit code is
    // not read.
    return WaitForSingleObject(process.get(), 30'000) == WAIT_OBJECT_0;
}

// The program, started with an APPDATA of the test's own; its standard output is read
// back on a thread of the test's.
class Program {
public:
    // A failure on the way returns early and leaves id_ at 0, so a test has to check started()
    // before it uses the rest.
    Program(const ScratchFolder& appdata, std::wstring arguments, std::wstring browser) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE read_end = nullptr, write_end = nullptr;
        if (!CreatePipe(&read_end, &write_end, &inherit, 0)) return;
        // Both ends were made inheritable; the read end is taken back, so that the program gets
        // the write end alone.
        SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
        output_pipe_ = OwnedHandle(read_end);
        // Closes this process's write end when the constructor returns. If it stayed open, the
        // reader would not see the end of the output and the join in the destructor would hang.
        const OwnedHandle child_end(write_end);

        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = write_end;
        startup.hStdError = write_end;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        // Quoted, because the folder may have spaces in its path.
        std::wstring command_line = L"\"" + folder_of_this_exe() + L"brivel-hueloft.exe\" " + arguments;
        std::wstring environment =
            environment_block({{L"APPDATA", appdata.path().wstring()}, {L"BRIVEL_BROWSER", browser}});
        PROCESS_INFORMATION started{};
        // Handles must be inherited for the pipe to reach the program, and the flag says that the
        // environment block is in wide characters.
        if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                            environment.data(), nullptr, &startup, &started))
            return;
        process_ = OwnedHandle(started.hProcess);
        const OwnedHandle thread(started.hThread);
        id_ = started.dwProcessId;
        // Started last, when the pipe it reads from is in place.
        reader_ = std::thread([this] {
            char chunk[4096];
            DWORD got = 0;
            // The read blocks outside the lock, so output() can be called while the program is
            // silent. It fails once the last write end is closed, which ends the thread.
            while (ReadFile(output_pipe_.get(), chunk, sizeof chunk, &got, nullptr) && got > 0) {
                const std::lock_guard lock(mutex_);
                output_.append(chunk, got);
            }
        });
    }
    // The order matters: a process still running is ended first, because the reader returns only
    // when the write end is gone. Joining first could wait forever.
    ~Program() {
        if (process_ && !ended(0ms)) {
            TerminateProcess(process_.get(), 1);
            WaitForSingleObject(process_.get(), 10'000);
        }
        // After a failed start there is no thread to join; a running one must be joined, or its
        // destructor would terminate the tests.
        if (reader_.joinable()) reader_.join();
    }
    // The reader thread holds this object's address, so the object must stay where it is.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool started() const { return id_ != 0; }
    DWORD id() const { return id_; }

    std::vector<HWND> windows(const std::wstring& class_name) const {
        WindowOfProcess search{id_, class_name, {}};
        EnumWindows(&collect, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    // The program's hidden tray window: once it is there, the start-up has built the tray.
    std::optional<HWND> tray_window() const {
        // Stays empty if no such window appears within the patience, so callers assert on it.
        std::optional<HWND> found;
        eventually_true([&] {
            const auto all = windows(L"BrivelTrayIconWindow");
            if (!all.empty()) found = all.front();
            return found.has_value();
        });
        return found;
    }

    // A bound of 0ms asks for the state at this moment without waiting.
    bool ended(std::chrono::milliseconds bound = patience) const {
        return WaitForSingleObject(process_.get(), static_cast<DWORD>(bound.count())) == WAIT_OBJECT_0;
    }
    DWORD exit_code() const {
        // Meaningful only after ended() returned true; a running process reports STILL_ACTIVE.
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(process_.get(), &code);
        return code;
    }
    std::string output() {
        const std::lock_guard lock(mutex_);
        return output_;
    }
    // The page host's port, from the line it prints once it listens.
    std::optional<uint16_t> page_port() {
        std::optional<uint16_t> port;
        const std::string marker = "Brivel Hueloft: http://127.0.0.1:";
        eventually_true([&] {
            const std::string text = output();
            const auto at = text.find(marker);
            // Output arrives in chunks, so the slash after the port has to be there too: a chunk
            // ending in ":80" might be the beginning of ":8080/".
            if (at == std::string::npos || text.find('/', at + marker.size()) == std::string::npos) return false;
            port = static_cast<uint16_t>(std::stoi(text.substr(at + marker.size())));
            return true;
        });
        return port;
    }

private:
    OwnedHandle process_;
    OwnedHandle output_pipe_;
    DWORD id_ = 0;
    // Guards output_, which the reader thread appends to while the tests read it.
    std::mutex mutex_;
    std::string output_;
    std::thread reader_;
};

struct Win32Program : testing::Test {
    // Made before the Program in each test and so destroyed after it: the folder outlasts the
    // process that writes into it.
    ScratchFolder appdata{"win32-program"};

    std::string log_text() const {
        // Opened anew for each look, as the program writes meanwhile. A log that does not exist
        // yet reads as empty text.
        std::ifstream in(appdata.path() / "Brivel Hueloft" / "logs" / "brivel-hueloft.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool logged(const std::string& line) const { return log_text().find(line) != std::string::npos; }
    void write_config(const std::string& json) const {
        std::filesystem::create_directories(appdata.path() / "Brivel Hueloft");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a program is started on it.
        std::ofstream(appdata.path() / "Brivel Hueloft" / "config.json") << json;
    }
};

constexpr const char* restored_line = "exit: colors and vibrance restored";

// A command of the page, as the page sends it: the key comes from the page itself.
// Under Wine the page host's look-up of who owns a connection reads every process's
// sockets, which takes seconds on a loaded machine.
constexpr auto page_patience = std::chrono::seconds(20);

// Returns the HTTP status of the command, or 0 if no key could be read from the page. The page is
// fetched again for each command.
int page_command(uint16_t port, const std::string& command, const std::string& body) {
    const std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    const auto page = test_http::ask(port, "GET / HTTP/1.1\r\n" + host + "\r\n", page_patience);
    // The key stands in the page as a JSON string, escaped where a script needs it.
    const std::string marker = "{\"key\": ";
    const auto at = page.body.find(marker);
    const auto end = page.body.find(", \"label\"", at);
    if (at == std::string::npos || end == std::string::npos) return 0;
    const auto key = nlohmann::json::parse(page.body.substr(at + marker.size(), end - at - marker.size()), nullptr, false);
    if (!key.is_string()) return 0;
    return test_http::ask(port, "POST /ipc/" + command + " HTTP/1.1\r\n" + host + "X-Brivel-Key: " + key.get<std::string>() +
                                    "\r\nContent-Type: application/json\r\nContent-Length: " +
                                    std::to_string(body.size()) + "\r\n\r\n" + body,
                          page_patience)
        .status;
}
}  // namespace

TEST_F(Win32Program, TaskkillEndsTheProgramThroughItsExitAndNoCtrlCIsPromised) {
    Program program(appdata, L"--tray", L"none");
    ASSERT_TRUE(program.started());
    // Without /f, taskkill asks by closing windows, so there has to be a window before it is run.
    ASSERT_TRUE(program.tray_window()) << "the program did not come up";
    ASSERT_TRUE(run_tool(L"taskkill /pid " + std::to_wstring(program.id())));
    ASSERT_TRUE(program.ended()) << "taskkill asked politely and the program stayed";
    // A process ended by force would not report the 0 of an orderly exit.
    EXPECT_EQ(program.exit_code(), 0u);
    EXPECT_TRUE(logged(restored_line)) << log_text();

    const std::string output = program.output();
    EXPECT_NE(output.find("Open that address in a browser if no window opened."), std::string::npos) << output;
    EXPECT_EQ(output.find("Ctrl+C"), std::string::npos) << "a Windows program of the desktop has no Ctrl+C";
}

TEST_F(Win32Program, TheCrosshairOverlayOutlivesACloseAndStillShowsAfterItIsTurnedOffAndOn) {
    // With onlyInGame off, the crosshair needs no game in the foreground to be shown.
    write_config(R"({"crosshair": {"enabled": true, "onlyInGame": false}})");
    Program program(appdata, L"--tray", L"none");
    ASSERT_TRUE(program.started());
    const auto port = program.page_port();
    ASSERT_TRUE(port);
    // Looks for a visible window, since the overlay's window may exist while it is hidden.
    const auto shown = [&] {
        for (HWND hwnd : program.windows(L"BrivelCrosshair"))
            if (IsWindowVisible(hwnd)) return true;
        return false;
    };
    ASSERT_TRUE(eventually_true(shown)) << "the foreground watcher shows the crosshair";

    const HWND overlay = program.windows(L"BrivelCrosshair").front();
    // SendMessageW returns after the overlay has handled the message, so the next two checks need
    // no wait. A posted message might still be in the queue.
    SendMessageW(overlay, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(overlay));
    EXPECT_TRUE(shown());

    ASSERT_EQ(page_command(*port, "set_crosshair", R"({"crosshair": {"enabled": false, "onlyInGame": false}})"), 200);
    ASSERT_TRUE(eventually_true([&] { return !shown(); }));
    ASSERT_EQ(page_command(*port, "set_crosshair", R"({"crosshair": {"enabled": true, "onlyInGame": false}})"), 200);
    EXPECT_TRUE(eventually_true(shown)) << "turned on again, the crosshair shows again";
    // The process is asked at once: by now it has answered two commands since the close.
    EXPECT_FALSE(program.ended(0ms)) << "a close of the overlay ends nothing";
}

TEST_F(Win32Program, ABrowserThatIsNotThereIsToldInAMessageBoxWithTheAddress) {
    // No "--tray" here, so the program tries to open its window, with a browser path that leads
    // nowhere.
    Program program(appdata, L"", L"C:\\nowhere\\missing-browser.exe");
    ASSERT_TRUE(program.started());
    const auto port = program.page_port();
    ASSERT_TRUE(port);
    // The box is made a moment before it is given its title and its sentence, the static
    // control with the id 0xFFFF.
    wchar_t title[64] = {};
    wchar_t text[1024] = {};
    ASSERT_TRUE(eventually_true([&] {
        // #32770 is the window class that Windows gives to dialogs, message boxes among them.
        const auto boxes = program.windows(L"#32770");
        if (boxes.empty()) return false;
        GetWindowTextW(boxes.front(), title, static_cast<int>(std::size(title)));
        // Both texts are read again on each round until neither is empty; a box found too early is
        // simply tried again.
        return GetDlgItemTextW(boxes.front(), 0xFFFF, text, static_cast<int>(std::size(text))) > 0 && title[0];
    })) << "no message box of the program's came";
    EXPECT_EQ(std::wstring(title), L"Brivel Hueloft");
    const std::string sentence = utf8_of(text, std::wcslen(text));
    EXPECT_NE(sentence.find("The window could not be opened"), std::string::npos) << sentence;
    // The address must carry the port that the program printed, not a fixed one.
    EXPECT_NE(sentence.find("Open http://127.0.0.1:" + std::to_string(*port) + "/"), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("in a browser instead."), std::string::npos) << sentence;
    // Leaves time for a second box to appear; counting at once would miss it.
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(program.windows(L"#32770").size(), 1u) << "one box for one attempt";
}

// wineboot --end-session sends the session's end to every program of the Wine session and
// then ends those still running, the test programs beside this one included: the test runs
// only where ctest runs it alone.
TEST_F(Win32Program, TheSessionsEndRunsTheExitBeforeTheProgramIsEnded) {
    if (!std::getenv("BRIVEL_ALONE_IN_WINE")) GTEST_SKIP() << "runs alone, as the test app_session_end";
    Program program(appdata, L"--tray", L"none");
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.tray_window()) << "the program did not come up";
    ASSERT_TRUE(run_tool(L"wineboot --end-session"));
    ASSERT_TRUE(program.ended());
    // The line in the log is the proof that the exit ran, whether the process then ended by itself
    // or was ended by the system.
    EXPECT_TRUE(logged(restored_line)) << log_text();
}
#endif
