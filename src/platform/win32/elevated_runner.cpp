#include "platform/elevated_runner.hpp"

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "platform/win32/handle.hpp"
#include "platform/win32/wide.hpp"

namespace {

// The system folder, e.g. C:\Windows\system32; empty when Windows won't say.
std::wstring system_folder() {
    std::wstring folder(MAX_PATH, L'\0');
    for (;;) {
        const UINT length = GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
        if (length == 0) return {};
        // A folder that does not fit is answered with the size it needs, NUL included.
        if (length < folder.size()) {
            folder.resize(length);
            return folder;
        }
        folder.resize(length);
    }
}

class Win32ElevatedRunner : public ElevatedRunner {
public:
    // The tool is named by its full path in the system folder and started there, so that no
    // program of the same name in the current or the program's folder runs in its place.
    ElevatedRun run_system_tool(std::string_view tool, std::string_view parameters, uint32_t wait_ms) override {
        const std::wstring folder = system_folder();
        if (folder.empty()) return {ElevatedRun::Outcome::refused};
        const std::wstring file = folder + L"\\" + wide(tool);
        const Wide verb("runas");
        const Wide wide_parameters(parameters);

        static_assert(sizeof(SHELLEXECUTEINFOW) == 112);
        SHELLEXECUTEINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = SEE_MASK_NOCLOSEPROCESS;
        info.hwnd = nullptr;
        info.lpVerb = verb.get();
        info.lpFile = file.c_str();
        info.lpParameters = wide_parameters.get();
        info.lpDirectory = folder.c_str();
        info.nShow = SW_HIDE;
        if (!ShellExecuteExW(&info)) return {ElevatedRun::Outcome::refused};
        if (!info.hProcess) return {ElevatedRun::Outcome::no_process};

        const OwnedHandle process(info.hProcess);
        // Whatever the wait gives, the exit code tells: a tool still running reads as active.
        (void)WaitForSingleObject(process.get(), wait_ms);
        DWORD code = 1;
        if (!GetExitCodeProcess(process.get(), &code)) code = 1;
        return {ElevatedRun::Outcome::waited, code};
    }
};

}  // namespace

std::shared_ptr<ElevatedRunner> make_elevated_runner(const std::shared_ptr<Registry>&) {
    return std::make_shared<Win32ElevatedRunner>();
}
