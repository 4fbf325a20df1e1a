#include "platform/win32/files.hpp"

#include <filesystem>
#include <limits>

#include "platform/win32/handle.hpp"
#include "platform/win32/wide.hpp"

namespace {
OwnedHandle open(const std::string& path, DWORD access, DWORD sharing, DWORD disposition) {
    const HANDLE file = CreateFileW(Wide(path).get(), access, sharing, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    return OwnedHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

bool write_once(const OwnedHandle& file, std::string_view bytes) {
    if (!file || bytes.size() > std::numeric_limits<DWORD>::max()) return false;
    DWORD written = 0;
    return WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

// Readers may look meanwhile; a second writer can't open it, so two writes never mix.
OwnedHandle open_for_writing(const std::string& path) { return open(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS); }
}  // namespace

bool Win32Files::create_dirs(const std::string& path) {
    const std::filesystem::path folder(std::u8string(path.begin(), path.end()));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

std::optional<uint64_t> Win32Files::file_size(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(Wide(path).get(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return (uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
}

bool Win32Files::rename_replace(const std::string& from, const std::string& to) {
    return MoveFileExW(Wide(from).get(), Wide(to).get(), MOVEFILE_REPLACE_EXISTING);
}

bool Win32Files::append_shared(const std::string& path, std::string_view bytes) {
    // Append-only access makes every write land at the end, also with other writers.
    return write_once(open(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           OPEN_ALWAYS),
                      bytes);
}

bool Win32Files::write_file(const std::string& path, std::string_view bytes) {
    return write_once(open_for_writing(path), bytes);
}

bool Win32Files::write_file_synced(const std::string& path, std::string_view bytes) {
    const OwnedHandle file = open_for_writing(path);
    return write_once(file, bytes) && FlushFileBuffers(file.get());
}

std::optional<std::string> Win32Files::read_file(const std::string& path) {
    const OwnedHandle file =
        open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    if (!file) return std::nullopt;
    return read_to_end(file.get(), std::numeric_limits<std::size_t>::max());
}

std::optional<std::string> read_to_end(HANDLE file, std::size_t max_bytes) {
    std::string content;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) return std::nullopt;
        if (got == 0) return content;
        content.append(buffer, got);
        if (content.size() > max_bytes) return std::nullopt;
    }
}

bool Win32Files::remove_file(const std::string& path) { return DeleteFileW(Wide(path).get()); }
