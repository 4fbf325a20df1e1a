#include "platform/win32/folder_reader.hpp"

#include <windows.h>

#include "platform/win32/files.hpp"
#include "platform/win32/handle.hpp"
#include "platform/win32/wide.hpp"

namespace {

using OwnedFind = Owned<&FindClose>;

std::string search_pattern(std::string_view folder) {
    std::string pattern(folder);
    if (!pattern.ends_with('\\') && !pattern.ends_with('/')) pattern += '\\';
    return pattern + '*';
}

FolderEntry entry_of(const WIN32_FIND_DATAW& found) {
    const std::size_t length = wcsnlen(found.cFileName, std::size(found.cFileName));
    FolderEntry entry{utf8_of(found.cFileName, length), found.dwFileAttributes, 0,
                      (uint64_t{found.nFileSizeHigh} << 32) | found.nFileSizeLow};
    // The find calls report a reparse point's tag in this otherwise unused member.
    if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) entry.reparse_tag = found.dwReserved0;
    return entry;
}

bool is_dot_entry(const WIN32_FIND_DATAW& found) {
    return wcscmp(found.cFileName, L".") == 0 || wcscmp(found.cFileName, L"..") == 0;
}

}  // namespace

ListingEnd Win32FolderReader::list(std::string_view folder, const std::function<bool(const FolderEntry&)>& visit) {
    if (folder.empty()) return ListingEnd::cannot_open;
    WIN32_FIND_DATAW found;
    const HANDLE first = FindFirstFileExW(Wide(search_pattern(folder)).get(), FindExInfoBasic, &found,
                                          FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (first == INVALID_HANDLE_VALUE) return ListingEnd::cannot_open;
    const OwnedFind search(first);
    for (;;) {
        if (!is_dot_entry(found) && !visit(entry_of(found))) return ListingEnd::stopped;
        if (!FindNextFileW(search.get(), &found))
            return GetLastError() == ERROR_NO_MORE_FILES ? ListingEnd::complete : ListingEnd::broken;
    }
}

std::optional<std::string> Win32FolderReader::read_file(std::string_view path, std::size_t max_bytes) {
    if (path.empty()) return std::nullopt;
    const HANDLE opened = CreateFileW(Wide(path).get(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return std::nullopt;
    const OwnedHandle file(opened);
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size) || static_cast<uint64_t>(size.QuadPart) > max_bytes) return std::nullopt;
    // Read to the end, not to the size asked before: the file may have grown meanwhile.
    return read_to_end(file.get(), max_bytes);
}

bool Win32FolderReader::exists(std::string_view path) {
    return !path.empty() && GetFileAttributesW(Wide(path).get()) != INVALID_FILE_ATTRIBUTES;
}
