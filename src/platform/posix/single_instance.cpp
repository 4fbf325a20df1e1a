// The single instance on Linux: a lock file taken with flock(2) says who runs, and a Unix
// socket beside it carries a later start's request to the running instance.
#include "base/try.hpp"
#include "platform/single_instance.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/posix/posix_error.hpp"
#include "platform/posix/unique_fd.hpp"
#include "platform/spawn_thread.hpp"

namespace {
using Clock = std::chrono::steady_clock;

// The running instance's answer once it has taken a request.
constexpr char taken = '\x06';
// A later start waits this long for the running instance: it may be between taking the
// lock and listening, busy, or ending (its exit puts the screen back and closes its
// browsers first).
constexpr auto claim_patience = std::chrono::seconds(15);
// How often a later start looks again while the running instance is not ready for it.
constexpr auto retry_pause = std::chrono::milliseconds(20);
// The running instance gives one connection this long to say what it has to say.
constexpr auto request_patience = std::chrono::seconds(2);

int milliseconds_until(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

// Waits for `events` on the descriptor until the deadline; false when it passed first.
bool wait_for(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, milliseconds_until(deadline));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

bool same_user(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

bool send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Everything the peer sends until it stops writing; none when it sends too much or too slowly.
std::optional<std::string> receive_all(int fd, Clock::time_point deadline) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        if (!wait_for(fd, POLLIN, deadline)) return std::nullopt;
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > max_start_request_bytes) return std::nullopt;
    }
}

// Makes every missing folder of the path, each readable by its user only; folders that
// are there already are left as they are. The folder itself must be the user's own and
// writable by nobody else, so that no other user can put a socket of theirs in its place.
std::expected<void, std::string> make_private_folder(const std::string& folder) {
    for (std::size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
        const std::string prefix = folder.substr(0, at);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return std::unexpected("The folder " + prefix + " could not be made: " + posix_error_text(errno));
        if (at == std::string::npos) break;
    }
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::unexpected("The single-instance folder is not a folder: " + folder);
    if (info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return std::unexpected("The single-instance folder is not this user's alone: " + folder);
    return {};
}

std::expected<sockaddr_un, std::string> socket_address(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return std::unexpected("The path is too long for the single-instance socket: " + path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

class PosixInstanceLock : public InstanceLock {
public:
    PosixInstanceLock(UniqueFd lock, UniqueFd listener, std::string socket_path, LaterStartHandler on_later_start)
        : lock_(std::move(lock)),
          listener_(std::move(listener)),
          socket_path_(std::move(socket_path)),
          on_later_start_(std::move(on_later_start)) {}

    std::expected<void, std::string> start() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return std::unexpected(posix_error_text(errno));
        wake_read_ = UniqueFd(ends[0]);
        wake_write_ = UniqueFd(ends[1]);
        thread_ = TRY(spawn_thread("single-instance", helper_thread_stack, [this] { serve(); }));
        return {};
    }

    ~PosixInstanceLock() override {
        if (thread_) {
            const char stop = 0;
            while (::write(wake_write_.get(), &stop, 1) < 0 && errno == EINTR) {
            }
            thread_->join();
        }
        // The socket goes while the lock is still held, so no new instance's socket is taken away.
        ::unlink(socket_path_.c_str());
    }

private:
    void serve() {
        for (;;) {
            pollfd entries[2] = {{listener_.get(), POLLIN, 0}, {wake_read_.get(), POLLIN, 0}};
            if (::poll(entries, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (entries[1].revents != 0 || (entries[0].revents & (POLLERR | POLLNVAL)) != 0) return;
            if ((entries[0].revents & POLLIN) == 0) continue;
            const UniqueFd connection(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
            if (connection) take(connection.get());
        }
    }

    void take(int connection) {
        if (!same_user(connection)) return;
        const auto bytes = receive_all(connection, Clock::now() + request_patience);
        if (!bytes) return;
        auto request = decode_start_request(*bytes);
        // Closed without an answer: the later start waits for this instance to end.
        if (!request || !on_later_start_(std::move(*request))) return;
        send_all(connection, std::string_view(&taken, 1));
    }

    UniqueFd lock_;
    UniqueFd listener_;
    std::string socket_path_;
    LaterStartHandler on_later_start_;
    UniqueFd wake_read_;
    UniqueFd wake_write_;
    std::optional<SpawnedThread> thread_;
};

std::expected<InstanceClaim, std::string> listen_as_first(UniqueFd lock, const sockaddr_un& address,
                                                          LaterStartHandler on_later_start) {
    const std::string path = address.sun_path;
    // A socket left by an instance that ended without tidying up; the lock says none runs.
    ::unlink(path.c_str());
    UniqueFd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!listener) return std::unexpected("The single-instance socket could not be made: " + posix_error_text(errno));
    if (::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return std::unexpected("The single-instance socket could not be made: " + posix_error_text(errno));
    // Only the user may connect; a connection that gets in anyway is checked for its user.
    if (::chmod(path.c_str(), 0600) != 0 || ::listen(listener.get(), 16) != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        return std::unexpected("The single-instance socket could not be made: " + posix_error_text(error));
    }
    auto held = std::make_unique<PosixInstanceLock>(std::move(lock), std::move(listener), path,
                                                    std::move(on_later_start));
    if (auto started = held->start(); !started)
        return std::unexpected("The single-instance listener could not start: " + started.error());
    return InstanceClaim(std::unique_ptr<InstanceLock>(std::move(held)));
}

enum class HandOver { taken, not_now };

// One try at handing the request over. Not now: the running instance is not listening
// yet, or no more (it is ending), or it refused the request because it is ending.
std::expected<HandOver, std::string> hand_over(const sockaddr_un& address, const StartRequest& request,
                                               Clock::time_point deadline) {
    const UniqueFd connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!connection) return std::unexpected("The running instance could not be reached: " + posix_error_text(errno));
    if (::connect(connection.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ECONNREFUSED || error == EINTR) return HandOver::not_now;
        return std::unexpected("The running instance could not be reached: " + posix_error_text(error));
    }
    if (!same_user(connection.get())) return std::unexpected("The running instance belongs to another user.");
    if (!send_all(connection.get(), encode_start_request(request)) || ::shutdown(connection.get(), SHUT_WR) != 0)
        return HandOver::not_now;
    char answer = 0;
    while (wait_for(connection.get(), POLLIN, deadline)) {
        const ssize_t got = ::recv(connection.get(), &answer, 1, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got == 1 && answer == taken) return HandOver::taken;
        break;
    }
    return HandOver::not_now;
}
}  // namespace

std::expected<InstanceClaim, std::string> claim_single_instance(const InstanceKey& key,
                                                                const StartRequest& this_start,
                                                                LaterStartHandler on_later_start) {
    TRY(make_private_folder(key.folder));
    const std::string base = key.folder + "/" + key.identifier;
    const auto address = TRY(socket_address(base + ".sock"));

    const std::string lock_path = base + ".lock";
    UniqueFd lock(::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!lock) return std::unexpected("The single-instance lock could not be opened: " + posix_error_text(errno));
    const auto deadline = Clock::now() + claim_patience;
    for (;;) {
        if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0)
            return listen_as_first(std::move(lock), address, std::move(on_later_start));
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK)
            return std::unexpected("The single-instance lock could not be taken: " + posix_error_text(errno));
        if (TRY(hand_over(address, this_start, deadline)) == HandOver::taken) return HandedOver{};
        if (Clock::now() >= deadline) return NotTaken{};
        std::this_thread::sleep_for(retry_pause);
    }
}

std::string single_instance_folder(Environment& environment, std::string_view identifier) {
    if (auto runtime = environment.env("XDG_RUNTIME_DIR"); runtime && runtime->starts_with('/')) return *runtime;
    const std::string temp = environment.temp_dir().value_or("/tmp");
    return temp + "/" + std::string(identifier) + "-" + std::to_string(::geteuid());
}
