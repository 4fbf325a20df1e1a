#include "platform/win32/browser_window.hpp"

#include <windows.h>

#include <algorithm>
#include <cwchar>

#include "base/guarded.hpp"
#include "platform/browser_process.hpp"
#include "platform/os_error_text.hpp"
#include "platform/win32/handle.hpp"
#include "platform/win32/system_library.hpp"
#include "platform/win32/wide.hpp"

namespace {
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
    const auto system_dpi = library_function<UINT(WINAPI*)()>(GetModuleHandleW(L"user32.dll"), "GetDpiForSystem");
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

// Edge's process; its app window is found among the top-level windows of the process and
// moved with the ordinary window calls.
class Win32BrowserProcess : public BrowserProcess {
public:
    Win32BrowserProcess(OwnedHandle process, DWORD process_id) : process_(std::move(process)), process_id_(process_id) {}

    uint32_t id() const override { return process_id_; }

    bool wait_for_exit() override {
        WaitForSingleObject(process_.get(), INFINITE);
        DWORD code = 1;
        return GetExitCodeProcess(process_.get(), &code) && code == 0;
    }

    // The handle closes with this object, so that a late window operation never finds
    // another process's window under a reused id.
    void release() override {}

    // Closed as the user would close it, the browser leaves its profile tidy.
    bool ask_to_end() override {
        const HWND hwnd = window();
        return hwnd && PostMessageW(hwnd, WM_CLOSE, 0, 0);
    }

    void end_now() override { TerminateProcess(process_.get(), 0); }

    bool hides_by_ending() const override { return false; }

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
        return window_.with([&](HWND& found) {
            if (found && IsWindow(found)) return found;
            WindowSearch search{process_id_};
            EnumWindows(&consider, reinterpret_cast<LPARAM>(&search));
            found = search.found;
            return found;
        });
    }

    const OwnedHandle process_;
    const DWORD process_id_;
    Guarded<HWND> window_;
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

std::expected<std::unique_ptr<BrowserProcess>, std::string> start_browser_process(const std::string& program,
                                                                                 const BrowserPage& page) {
    std::vector<std::string> arguments =
        app_mode_arguments(page, page.centered ? std::optional(centred(page)) : std::nullopt);
    arguments.insert(arguments.begin(), program);
    std::wstring command_line = command_line_of(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(wide(program).c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
        return std::unexpected(os_error_sentence(GetLastError()));
    const OwnedHandle thread(started.hThread);
    // The new window may come to the front although this program only runs in the tray.
    AllowSetForegroundWindow(started.dwProcessId);
    return std::make_unique<Win32BrowserProcess>(OwnedHandle(started.hProcess), started.dwProcessId);
}

std::optional<std::string> installed_browser(Environment& environment) {
    for (const char* folder : {"ProgramFiles(x86)", "ProgramFiles", "LOCALAPPDATA"}) {
        if (auto root = environment.env(folder)) {
            std::string edge = *root + R"(\Microsoft\Edge\Application\msedge.exe)";
            if (is_file(edge)) return edge;
        }
    }
    for (const std::string& folder : path_folders(environment.env("PATH").value_or(""), ';'))
        if (is_file(folder + R"(\msedge.exe)")) return folder + R"(\msedge.exe)";
    return std::nullopt;
}
