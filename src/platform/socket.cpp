#include "platform/socket.hpp"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#else
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

#ifdef _WIN32
using Native = SOCKET;
constexpr Native invalid_native = INVALID_SOCKET;
constexpr int would_block = WSAEWOULDBLOCK;
constexpr int address_in_use = WSAEADDRINUSE;

int last_error() { return WSAGetLastError(); }
bool is_reset(int error) { return error == WSAECONNRESET || error == WSAECONNABORTED || error == WSAESHUTDOWN; }
int poll_native(pollfd* fds, int timeout_ms) { return WSAPoll(fds, 1, timeout_ms); }
void close_native(Native s) { closesocket(s); }

// Winsock wants one start per process before its first call; it is never cleaned up,
// since sockets may live until the process ends.
bool winsock_ready() {
    static const bool ready = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return ready;
}

Native new_socket() {
    if (!winsock_ready()) return invalid_native;
    // Not inherited: a browser that the shell starts must not hold the page host's port.
    Native s = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                          WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    if (s == invalid_native) return s;
    u_long on = 1;
    ioctlsocket(s, FIONBIO, &on);
    return s;
}

// Binding the port exclusively keeps another program from taking it over while we listen.
void set_listener_options(Native s) {
    BOOL on = TRUE;
    setsockopt(s, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&on), sizeof on);
}

Native accept_native(Native listener) {
    Native s = accept(listener, nullptr, nullptr);
    if (s == invalid_native) return s;
    u_long on = 1;
    ioctlsocket(s, FIONBIO, &on);
    SetHandleInformation(reinterpret_cast<HANDLE>(s), HANDLE_FLAG_INHERIT, 0);
    return s;
}

long recv_native(Native s, char* into, std::size_t capacity) {
    return recv(s, into, static_cast<int>(std::min<std::size_t>(capacity, INT_MAX)), 0);
}
long send_native(Native s, std::string_view data) {
    return ::send(s, data.data(), static_cast<int>(std::min<std::size_t>(data.size(), INT_MAX)), 0);
}
#else
using Native = int;
constexpr Native invalid_native = -1;
constexpr int would_block = EWOULDBLOCK;
constexpr int address_in_use = EADDRINUSE;

int last_error() { return errno; }
bool is_reset(int error) { return error == ECONNRESET || error == EPIPE; }
int poll_native(pollfd* fds, int timeout_ms) {
    int n;
    do n = poll(fds, 1, timeout_ms);
    while (n < 0 && errno == EINTR);
    return n;
}
void close_native(Native s) { ::close(s); }

// Close-on-exec: a browser that the shell starts must not hold the page host's port.
Native new_socket() { return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// A listener on a fixed port must be able to come back while old connections linger.
void set_listener_options(Native s) {
    int on = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

Native accept_native(Native listener) { return accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK); }

long recv_native(Native s, char* into, std::size_t capacity) { return recv(s, into, capacity, 0); }
long send_native(Native s, std::string_view data) { return ::send(s, data.data(), data.size(), MSG_NOSIGNAL); }
#endif

Native native(std::uintptr_t handle) { return static_cast<Native>(handle); }

// Small answers go out at once instead of waiting for the peer to acknowledge the last.
void set_no_delay(Native s) {
    int on = 1;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
}

enum class Readiness { ready, timed_out, failed };

Readiness wait_for(Native s, short events, Clock::time_point deadline) {
    for (;;) {
        auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        pollfd fd{};
        fd.fd = s;
        fd.events = events;
        int n = poll_native(&fd, static_cast<int>(std::clamp<long long>(left, 0, INT_MAX)));
        if (n < 0) return Readiness::failed;
        // An error or hang-up is "ready" too: the next call on the socket reports it.
        if (n > 0) return Readiness::ready;
        if (left <= 0) return Readiness::timed_out;
    }
}

// What a wait that did not end ready means to the caller; none when it did.
std::optional<SocketError> not_ready(Readiness readiness) {
    switch (readiness) {
    case Readiness::timed_out: return SocketError::timed_out;
    case Readiness::failed: return SocketError::failed;
    case Readiness::ready: break;
    }
    return std::nullopt;
}

std::expected<sockaddr_in, std::string> ipv4_address(const std::string& ipv4, uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (inet_pton(AF_INET, ipv4.c_str(), &address.sin_addr) != 1)
        return std::unexpected("\"" + ipv4 + "\" is not an IPv4 address.");
    return address;
}

std::string endpoint(const std::string& ipv4, uint16_t port) { return ipv4 + ":" + std::to_string(port); }

std::string reason(int error) {
    if (error == address_in_use) return "the port is in use";
    return "system error " + std::to_string(error);
}

}  // namespace

Socket::~Socket() { close(); }

Socket::Socket(Socket&& other) noexcept : handle_(std::exchange(other.handle_, none)) {}

Socket& Socket::operator=(Socket&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, none);
    }
    return *this;
}

std::expected<Socket, std::string> Socket::listen(const std::string& ipv4, uint16_t port) {
    auto address = ipv4_address(ipv4, port);
    if (!address) return std::unexpected(address.error());
    Native s = new_socket();
    if (s == invalid_native)
        return std::unexpected("Couldn't open a socket (" + reason(last_error()) + ").");
    Socket owned(static_cast<std::uintptr_t>(s));
    set_listener_options(s);
    if (bind(s, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 || ::listen(s, SOMAXCONN) != 0)
        return std::unexpected("Couldn't listen on " + endpoint(ipv4, port) + " (" + reason(last_error()) + ").");
    return owned;
}

std::expected<Socket, std::string> Socket::connect(const std::string& ipv4, uint16_t port, milliseconds timeout) {
    auto address = ipv4_address(ipv4, port);
    if (!address) return std::unexpected(address.error());
    const auto deadline = Clock::now() + timeout;
    Native s = new_socket();
    if (s == invalid_native)
        return std::unexpected("Couldn't open a socket (" + reason(last_error()) + ").");
    Socket owned(static_cast<std::uintptr_t>(s));
    const std::string failed = "Couldn't connect to " + endpoint(ipv4, port);
    if (::connect(s, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        int error = last_error();
#ifndef _WIN32
        if (error == EINPROGRESS) error = would_block;
#endif
        if (error != would_block) return std::unexpected(failed + " (" + reason(error) + ").");
        if (wait_for(s, POLLOUT, deadline) != Readiness::ready) return std::unexpected(failed + " in time.");
        int pending = 0;
        socklen_t length = sizeof pending;
        getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&pending), &length);
        if (pending != 0) return std::unexpected(failed + " (" + reason(pending) + ").");
    }
    set_no_delay(s);
    return owned;
}

std::expected<Socket, SocketError> Socket::accept(milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (auto stop = not_ready(wait_for(native(handle_), POLLIN, deadline))) return std::unexpected(*stop);
        Native s = accept_native(native(handle_));
        if (s != invalid_native) {
            set_no_delay(s);
            return Socket(static_cast<std::uintptr_t>(s));
        }
        // A connection that was reset before we took it leaves nothing to accept; wait on.
        if (last_error() != would_block) return std::unexpected(SocketError::failed);
    }
}

std::expected<std::size_t, SocketError> Socket::receive(char* into, std::size_t capacity, milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (auto stop = not_ready(wait_for(native(handle_), POLLIN, deadline))) return std::unexpected(*stop);
        long n = recv_native(native(handle_), into, capacity);
        if (n > 0) return static_cast<std::size_t>(n);
        if (n == 0) return std::unexpected(SocketError::closed);
        int error = last_error();
        if (is_reset(error)) return std::unexpected(SocketError::closed);
        if (error != would_block) return std::unexpected(SocketError::failed);
    }
}

std::expected<std::size_t, SocketError> Socket::send(std::string_view data, milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (auto stop = not_ready(wait_for(native(handle_), POLLOUT, deadline))) return std::unexpected(*stop);
        long n = send_native(native(handle_), data);
        if (n >= 0) return static_cast<std::size_t>(n);
        int error = last_error();
        if (is_reset(error)) return std::unexpected(SocketError::closed);
        if (error != would_block) return std::unexpected(SocketError::failed);
    }
}

void Socket::shutdown_send() {
#ifdef _WIN32
    shutdown(native(handle_), SD_SEND);
#else
    shutdown(native(handle_), SHUT_WR);
#endif
}

uint16_t Socket::local_port() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (handle_ == none || getsockname(native(handle_), reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    return ntohs(address.sin_port);
}

bool Socket::is_open() const { return handle_ != none; }

void Socket::close() {
    if (handle_ != none) close_native(native(std::exchange(handle_, none)));
}
