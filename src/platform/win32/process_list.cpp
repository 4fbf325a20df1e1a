#include "platform/win32/process_list.hpp"

#include <windows.h>
#include <tlhelp32.h>

#include "platform/win32/handle.hpp"
#include "platform/win32/wide.hpp"

std::optional<std::string> Win32ProcessList::image_path(uint32_t pid) {
    const OwnedHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    if (!process) return std::nullopt;
    wchar_t path[1024];
    DWORD length = static_cast<DWORD>(std::size(path));
    if (!QueryFullProcessImageNameW(process.get(), 0, path, &length)) return std::nullopt;
    return utf8_of(path, length);
}

std::vector<ProcessEntry> Win32ProcessList::snapshot() {
    std::vector<ProcessEntry> entries;
    const HANDLE taken = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (taken == INVALID_HANDLE_VALUE) return entries;
    const OwnedHandle snapshot(taken);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
        const std::u16string_view name(reinterpret_cast<const char16_t*>(entry.szExeFile), std::size(entry.szExeFile));
        entries.push_back({entry.th32ProcessID, from_wide_until_nul(name)});
    }
    return entries;
}
