// A stand-in for the browser on Windows: writes its process id and the command line it was
// started with to the file that BRIVEL_STAND_IN_OUT names, then waits to be ended.
#include <windows.h>

#include <string>

int main() {
    wchar_t out[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"BRIVEL_STAND_IN_OUT", out, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return 2;
    const std::wstring told = std::to_wstring(GetCurrentProcessId()) + L"\n" + GetCommandLineW();
    const std::wstring part = std::wstring(out) + L".part";
    const HANDLE file = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    DWORD written = 0;
    WriteFile(file, told.data(), static_cast<DWORD>(told.size() * sizeof(wchar_t)), &written, nullptr);
    CloseHandle(file);
    // Whole or not at all, as the test reads it.
    MoveFileExW(part.c_str(), out, MOVEFILE_REPLACE_EXISTING);
    Sleep(60000);
    return 0;
}
