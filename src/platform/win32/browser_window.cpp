#include "platform/win32/browser_window.hpp"

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cwchar>
#include <mutex>

#include "platform/browser_window.hpp"
#include "platform/spawn_thread.hpp"
#include "platform/win32/error_text.hpp"
#include "platform/win32/handle.hpp"
#include "platform/win32/wide.hpp"

namespace {
// How long a browser asked to close may take before it is ended outright.
constexpr DWORD end_patience_ms = 3000;

std::wstring wide(const std::string& text) { return Wide(text).get(); }

// Quotes an argument so that the C runtime's rules read it back unchanged: backslashes
// count only before a quote, where each one doubles.
std::wstring quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
    std::wstring out = L"\"";
    for (auto at = argument.begin();; ++at) {
        std::size_t backslashes = 0;
        while (at != argument.end() && *at == L'\\') {
            ++at;
            ++backslashes;
        }
        if (at == argument.end()) {
            out.append(backslashes * 2, L'\\');
            break;
        }
        if (*at == L'"') out.append(backslashes * 2 + 1, L'\\');
        else out.append(backslashes, L'\\');
        out.push_back(*at);
    }
    out.push_back(L'"');
    return out;
}

bool is_file(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).get());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The middle of the work area, in the logical pixels the window's size is given in.
WindowPosition centred(const BrowserPage& page) {
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) return {};
    using DpiCall = UINT(WINAPI*)();
    const auto system_dpi = reinterpret_cast<DpiCall>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForSystem")));
    const UINT dpi = system_dpi ? system_dpi() : 96;
    const auto logical = [dpi](LONG pixels) { return static_cast<int>(MulDiv(pixels, 96, static_cast<int>(dpi))); };
    const int left = logical(area.left), top = logical(area.top);
    const int width = logical(area.right - area.left), height = logical(area.bottom - area.top);
    return {left + std::max(0, (width - page.width) / 2), top + std::max(0, (height - page.height) / 2)};
}

struct WindowSearch {
    DWORD process;
    HWND found = nullptr;
};

// The browser's app window: a top-level, unowned window of its process with a caption.
// Its message windows and popups are of other classes or owned.
BOOL CALLBACK consider(HWND hwnd, LPARAM raw) {
    auto& search = *reinterpret_cast<WindowSearch*>(raw);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    if (process != search.process || GetWindow(hwnd, GW_OWNER) != nullptr) return TRUE;
    if ((GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CAPTION) != WS_CAPTION) return TRUE;
    wchar_t class_name[64] = {};
    GetClassNameW(hwnd, class_name, static_cast<int>(std::size(class_name)));
    if (std::wcsncmp(class_name, L"Chrome_WidgetWin_1", 18) != 0) return TRUE;
    search.found = hwnd;
    return FALSE;
}

class Win32BrowserWindow : public BrowserWindow {
public:
    // The process's id stays its own while the handle is open, so it is listed as the
    // program's own from here until the process has ended, and the handle closes after.
    Win32BrowserWindow(OwnedHandle process, DWORD process_id, std::shared_ptr<OwnProcesses> own,
                       std::function<void(BrowserEnd)> on_ended)
        : process_(std::move(process)),
          process_id_(process_id),
          own_(std::move(own)),
          started_(std::chrono::steady_clock::now()),
          stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          on_ended_(std::move(on_ended)) {
        own_->add(process_id_);
    }

    std::expected<void, std::string> watch() {
        if (!stop_) return std::unexpected(windows_error_text(GetLastError()));
        auto thread = spawn_thread("browser-watch", helper_thread_stack, [this] { wait_for_end(); });
        if (!thread) return std::unexpected(thread.error());
        watcher_ = std::move(*thread);
        return {};
    }

    ~Win32BrowserWindow() override {
        end();
        if (watcher_) {
            SetEvent(stop_.get());
            watcher_->join();
        }
        own_->remove(process_id_);
    }

    bool is_open() override {
        const std::lock_guard lock(mutex_);
        return !exited_ && !ended_;
    }

    std::expected<void, std::string> apply(WindowOp op) override {
        const HWND hwnd = window();
        if (!hwnd) return std::unexpected("The browser's window is not there yet.");
        bool done = true;
        switch (op) {
            case WindowOp::show: ShowWindowAsync(hwnd, SW_SHOW); break;
            case WindowOp::hide: ShowWindowAsync(hwnd, SW_HIDE); break;
            case WindowOp::unminimize:
                if (IsIconic(hwnd)) ShowWindowAsync(hwnd, SW_RESTORE);
                break;
            case WindowOp::minimize: ShowWindowAsync(hwnd, SW_MINIMIZE); break;
            case WindowOp::toggle_maximize: ShowWindowAsync(hwnd, IsZoomed(hwnd) ? SW_RESTORE : SW_MAXIMIZE); break;
            case WindowOp::focus: done = SetForegroundWindow(hwnd) != FALSE; break;
            // The system's move loop, as a press on a caption starts it, follows the held button.
            case WindowOp::start_dragging: done = PostMessageW(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0) != FALSE; break;
        }
        if (!done) return std::unexpected("Windows did not move the browser's window.");
        return {};
    }

private:
    // The app window appears a moment after the process starts; once found it is kept.
    HWND window() {
        const std::lock_guard lock(mutex_);
        if (window_ && IsWindow(window_)) return window_;
        WindowSearch search{process_id_};
        EnumWindows(&consider, reinterpret_cast<LPARAM>(&search));
        window_ = search.found;
        return window_;
    }

    void wait_for_end() {
        const HANDLE waits[] = {process_.get(), stop_.get()};
        if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0) return;
        bool by_itself = false;
        {
            const std::lock_guard lock(mutex_);
            exited_ = true;
            by_itself = !ended_;
        }
        own_->remove(process_id_);
        DWORD code = 1;
        const bool clean_exit = GetExitCodeProcess(process_.get(), &code) && code == 0;
        if (by_itself && on_ended_) on_ended_(browser_end(clean_exit, std::chrono::steady_clock::now() - started_));
    }

    // Closes the window as the user would, so the browser leaves its profile tidy, and ends
    // the process if it will not go.
    void end() {
        const HWND hwnd = window();
        {
            const std::lock_guard lock(mutex_);
            if (ended_ || exited_) {
                ended_ = true;
                return;
            }
            ended_ = true;
        }
        if (hwnd) PostMessageW(hwnd, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.get(), hwnd ? end_patience_ms : 0) != WAIT_OBJECT_0)
            TerminateProcess(process_.get(), 0);
    }

    const OwnedHandle process_;
    const DWORD process_id_;
    const std::shared_ptr<OwnProcesses> own_;
    const std::chrono::steady_clock::time_point started_;
    const OwnedHandle stop_;
    const std::function<void(BrowserEnd)> on_ended_;
    std::mutex mutex_;
    HWND window_ = nullptr;
    bool exited_ = false;
    bool ended_ = false;
    std::optional<SpawnedThread> watcher_;
};

class Win32BrowserLauncher : public BrowserLauncher {
public:
    explicit Win32BrowserLauncher(std::string program) : program_(std::move(program)) {}

    std::expected<std::unique_ptr<BrowserWindow>, std::string> open(const BrowserPage& page,
                                                                    std::function<void(BrowserEnd)> on_ended) override {
        std::vector<std::string> arguments =
            app_mode_arguments(page, page.centered ? std::optional(centred(page)) : std::nullopt);
        arguments.insert(arguments.begin(), program_);
        std::wstring command_line = command_line_of(arguments);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (!CreateProcessW(wide(program_).c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &started))
            return std::unexpected("The browser " + program_ + " could not be started: " +
                                   windows_error_text(GetLastError()));
        const OwnedHandle thread(started.hThread);
        // The new window may come to the front although this program only runs in the tray.
        AllowSetForegroundWindow(started.dwProcessId);
        auto window = std::make_unique<Win32BrowserWindow>(OwnedHandle(started.hProcess), started.dwProcessId,
                                                           processes_, std::move(on_ended));
        if (auto watching = window->watch(); !watching)
            return std::unexpected("The browser could not be watched: " + watching.error());
        return window;
    }

private:
    std::string program_;
};
}  // namespace

std::wstring command_line_of(const std::vector<std::string>& arguments) {
    std::wstring line;
    for (const auto& argument : arguments) {
        if (!line.empty()) line += L' ';
        line += quoted(wide(argument));
    }
    return line;
}

std::optional<std::string> find_browser(Environment& environment) {
    if (auto chosen = environment.env("BRIVEL_BROWSER")) {
        if (*chosen == "none") return std::nullopt;
        return chosen;
    }
    for (const char* folder : {"ProgramFiles(x86)", "ProgramFiles", "LOCALAPPDATA"}) {
        if (auto root = environment.env(folder)) {
            std::string edge = *root + R"(\Microsoft\Edge\Application\msedge.exe)";
            if (is_file(edge)) return edge;
        }
    }
    const std::string path = environment.env("PATH").value_or("");
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find(';', start), path.size());
        const std::string folder = path.substr(start, end - start);
        if (!folder.empty() && is_file(folder + R"(\msedge.exe)")) return folder + R"(\msedge.exe)";
        start = end + 1;
    }
    return std::nullopt;
}

std::shared_ptr<BrowserLauncher> make_browser_launcher(std::string program) {
    return std::make_shared<Win32BrowserLauncher>(std::move(program));
}
