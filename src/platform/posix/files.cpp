/*
 * Carries out file operations as direct system calls and reports failure as false or none, without
 * the cause. The three writing methods share write_opened, which creates a missing file, and
 * differ only in whether they append or truncate and whether they wait for the disk.
 */
#include "platform/posix/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {
// Owns an open file descriptor.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// Writes all the bytes; a write the kernel cuts short (a signal, a nearly full disk) is
// carried on rather than taken for the whole.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, since retrying a write that makes no progress could loop for
        // ever.
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

enum class Sync { no, yes };

bool write_opened(const std::string& path, int flags, std::string_view bytes, Sync sync = Sync::no) {
    const Fd fd(::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    // The order matters: fsync runs only once every byte is written, so true with Sync::yes covers
    // the whole content.
    return fd && write_all(fd.get(), bytes) && (sync == Sync::no || ::fsync(fd.get()) == 0);
}
}  // namespace

bool PosixFiles::create_dirs(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories returns false for a folder that already exists, so the answer comes from
    // looking afterwards: an existing folder gives true, a plain file at that path false.
    return std::filesystem::is_directory(path, error);
}

std::optional<uint64_t> PosixFiles::file_size(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file gives its target's size, while a
    // folder gives none.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(info.st_size);
}

bool PosixFiles::rename_replace(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFiles::append_shared(const std::string& path, std::string_view bytes) {
    // With O_APPEND the kernel puts each write at the file's current end, even if another process
    // has lengthened it since the open.
    return write_opened(path, O_APPEND, bytes);
}

bool PosixFiles::write_file(const std::string& path, std::string_view bytes) {
    return write_opened(path, O_TRUNC, bytes);
}

bool PosixFiles::write_file_synced(const std::string& path, std::string_view bytes) {
    return write_opened(path, O_TRUNC, bytes, Sync::yes);
}

std::optional<std::string> PosixFiles::read_file(const std::string& path) {
    const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) return std::nullopt;
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;  // a folder answers EISDIR here
        // An empty file gives an empty string, which differs from none, the answer for a file that
        // can't be opened or read.
        if (n == 0) return content;
        content.append(buffer, static_cast<std::size_t>(n));
    }
}

bool PosixFiles::remove_file(const std::string& path) { return ::unlink(path.c_str()) == 0; }
