// The socket calls on Linux: descriptors that are close-on-exec (a browser that the shell
// starts must not hold the page host's port) and non-blocking from the start.
#include "platform/socket_calls.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace socket_calls {
namespace {

int fd(Handle socket) { return static_cast<int>(socket); }

// Must run straight after the failed call, since any later call may overwrite errno. The raw code
// travels with the fault, so an unlisted error such as ECONNREFUSED becomes Fault::other but can
// still be told apart.
Failure last_failure() {
    const int code = errno;
    Fault fault = Fault::other;
    if (code == EWOULDBLOCK || code == EAGAIN) fault = Fault::would_block;
    else if (code == EINPROGRESS) fault = Fault::in_progress;
    else if (code == ECONNRESET || code == EPIPE) fault = Fault::reset;
    else if (code == EADDRINUSE) fault = Fault::address_in_use;
    return {fault, code};
}

// For calls that answer 0 on success; those that answer a descriptor or a byte count test for a
// negative value instead.
std::expected<void, Failure> done(int result) {
    if (result != 0) return std::unexpected(last_failure());
    return {};
}


}  // namespace

std::expected<Handle, Failure> open(bool datagram) {
    const int s = datagram ? socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)
                           : socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0) return std::unexpected(last_failure());
    return static_cast<Handle>(s);
}

// The leading colons matter in this namespace: the bare name would find this function and not the
// system's.
void close(Handle socket) { ::close(fd(socket)); }

// A listener on a fixed port must be able to come back while old connections linger.
void set_listener_options(Handle socket, const ListenOptions& options) {
    if (!options.own_port) return;
    int on = 1;
    setsockopt(fd(socket), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

void set_no_delay(Handle socket) {
    int on = 1;
    setsockopt(fd(socket), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

std::expected<void, Failure> bind(Handle socket, const PeerAddress& address) {
    const sockaddr_in native = native_ipv4<sockaddr_in>(address, AF_INET);
    return done(::bind(fd(socket), reinterpret_cast<const sockaddr*>(&native), sizeof native));
}

std::expected<void, Failure> listen(Handle socket, int backlog) {
    // A backlog of 0 or less asks for the system's largest, SOMAXCONN; 16 is passed on as 16.
    return done(::listen(fd(socket), backlog > 0 ? backlog : SOMAXCONN));
}

// On a non-blocking stream socket a connection under way comes back as a failure with
// Fault::in_progress. The caller then polls the socket for sending and asks connect_outcome how it
// ended.
std::expected<void, Failure> connect(Handle socket, const PeerAddress& address) {
    const sockaddr_in native = native_ipv4<sockaddr_in>(address, AF_INET);
    return done(::connect(fd(socket), reinterpret_cast<const sockaddr*>(&native), sizeof native));
}

std::optional<Failure> connect_outcome(Handle socket) {
    int pending = 0;
    socklen_t length = sizeof pending;
    // Reading SO_ERROR also clears it, so the outcome can be fetched only once. It is 0 while the
    // connection is still being made too, so ask only after poll reports the socket ready.
    getsockopt(fd(socket), SOL_SOCKET, SO_ERROR, &pending, &length);
    if (pending == 0) return std::nullopt;
    return Failure{pending == EADDRINUSE ? Fault::address_in_use : Fault::other, pending};
}

std::expected<Handle, Failure> accept(Handle listener) {
    // On Linux an accepted socket does not inherit the listener's non-blocking flag, so both flags
    // are given again here.
    const int s = accept4(fd(listener), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (s < 0) return std::unexpected(last_failure());
    return static_cast<Handle>(s);
}

// With a capacity above 0, a result of 0 from a stream means the peer has finished sending; having
// nothing to read yet is Fault::would_block.
std::expected<std::size_t, Failure> receive(Handle socket, char* into, std::size_t capacity) {
    const ssize_t n = recv(fd(socket), into, capacity, 0);
    if (n < 0) return std::unexpected(last_failure());
    return static_cast<std::size_t>(n);
}

std::expected<std::size_t, Failure> send(Handle socket, std::string_view data) {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and by default end
    // the program; now it gives EPIPE, hence Fault::reset. Fewer bytes than given may be taken,
    // and the caller sends the rest.
    const ssize_t n = ::send(fd(socket), data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0) return std::unexpected(last_failure());
    return static_cast<std::size_t>(n);
}

// Closes only the sending half: the peer reads to the end, and its answer can still be received.
void shutdown_send(Handle socket) { shutdown(fd(socket), SHUT_WR); }

std::optional<PeerAddress> end_of(Handle socket, bool peer) {
    // Large enough for either an IPv4 or an IPv6 address.
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? getpeername(fd(socket), any, &length) : getsockname(fd(socket), any, &length)) != 0)
        return std::nullopt;
    return end_from<sockaddr_in, sockaddr_in6>(address, AF_INET, AF_INET6);
}

bool poll(std::span<PollEntry> entries, int timeout_ms) {
    std::vector<pollfd> fds(entries.size());
    // poll skips a negative descriptor, so an entry without a socket keeps its place, and the
    // indexes of both lists match.
    for (std::size_t i = 0; i < entries.size(); ++i)
        fds[i] = {.fd = entries[i].socket == none ? -1 : fd(entries[i].socket),
                  .events = static_cast<short>(entries[i].sending ? POLLOUT : POLLIN),
                  .revents = 0};
    int n;
    do n = ::poll(fds.data(), static_cast<nfds_t>(fds.size()), timeout_ms);
    while (n < 0 && errno == EINTR);
    // Errors and hang-ups count as ready as well, so the caller's next call on the socket meets
    // them. After a timeout or a failure no entry is ready.
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].ready = n > 0 && fds[i].revents != 0;
    return n >= 0;
}

// Two connected stream ends: what is written to one is read from the other.
std::expected<std::pair<Handle, Handle>, Failure> pair() {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0)
        return std::unexpected(last_failure());
    return std::pair{static_cast<Handle>(fds[0]), static_cast<Handle>(fds[1])};
}

}  // namespace socket_calls
