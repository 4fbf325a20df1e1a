#include "platform/socket.hpp"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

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

#include "base/try.hpp"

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
int poll_native(pollfd* fds, std::size_t count, int timeout_ms) {
    return WSAPoll(fds, static_cast<ULONG>(count), timeout_ms);
}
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

Native new_datagram_socket() {
    if (!winsock_ready()) return invalid_native;
    return WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
}

// Binding the port exclusively keeps another program from taking it over while we listen.
void set_listener_options(Native s, const ListenOptions&) {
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
int poll_native(pollfd* fds, std::size_t count, int timeout_ms) {
    int n;
    do n = poll(fds, static_cast<nfds_t>(count), timeout_ms);
    while (n < 0 && errno == EINTR);
    return n;
}
void close_native(Native s) { ::close(s); }

// Close-on-exec: a browser that the shell starts must not hold the page host's port.
Native new_socket() { return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }
Native new_datagram_socket() { return socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0); }

// A listener on a fixed port must be able to come back while old connections linger.
void set_listener_options(Native s, const ListenOptions& options) {
    if (!options.own_port) return;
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

int poll_timeout(std::optional<milliseconds> timeout) {
    if (!timeout) return -1;
    return static_cast<int>(std::clamp<long long>(timeout->count(), 0, INT_MAX));
}

short poll_events(bool sending) { return sending ? POLLOUT : POLLIN; }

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

std::expected<Socket, std::string> Socket::listen(const std::string& ipv4, uint16_t port, const ListenOptions& options) {
    const sockaddr_in address = TRY(ipv4_address(ipv4, port));
    Native s = new_socket();
    if (s == invalid_native)
        return std::unexpected("Couldn't open a socket (" + reason(last_error()) + ").");
    Socket owned(static_cast<std::uintptr_t>(s));
    set_listener_options(s, options);
    const int backlog = options.backlog > 0 ? options.backlog : SOMAXCONN;
    if (bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(s, backlog) != 0)
        return std::unexpected("Couldn't listen on " + endpoint(ipv4, port) + " (" + reason(last_error()) + ").");
    return owned;
}

std::expected<Socket, std::string> Socket::connect(const std::string& ipv4, uint16_t port, milliseconds timeout) {
    const sockaddr_in address = TRY(ipv4_address(ipv4, port));
    const auto deadline = Clock::now() + timeout;
    Native s = new_socket();
    if (s == invalid_native)
        return std::unexpected("Couldn't open a socket (" + reason(last_error()) + ").");
    Socket owned(static_cast<std::uintptr_t>(s));
    const std::string failed = "Couldn't connect to " + endpoint(ipv4, port);
    if (::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        int error = last_error();
#ifndef _WIN32
        if (error == EINPROGRESS) error = would_block;
#endif
        if (error != would_block) return std::unexpected(failed + " (" + reason(error) + ").");
        if (owned.wait(true, deadline, nullptr)) return std::unexpected(failed + " in time.");
        int pending = 0;
        socklen_t length = sizeof pending;
        getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&pending), &length);
        if (pending != 0) return std::unexpected(failed + " (" + reason(pending) + ").");
    }
    set_no_delay(s);
    return owned;
}

std::optional<SocketError> Socket::wait(bool sending, Clock::time_point deadline, const WakeSignal* wake) const {
    for (;;) {
        const auto left = std::max(milliseconds{0}, std::chrono::ceil<milliseconds>(deadline - Clock::now()));
        pollfd fds[2]{};
        fds[0].fd = native(handle_);
        fds[0].events = poll_events(sending);
        fds[1].fd = wake ? native(wake->watched().handle_) : invalid_native;
        fds[1].events = POLLIN;
        const int n = poll_native(fds, wake ? 2 : 1, poll_timeout(left));
        if (n < 0) return SocketError::failed;
        if (wake && fds[1].revents != 0) return SocketError::woken;
        // An error or hang-up is "ready" too: the next call on the socket reports it.
        if (n > 0) return std::nullopt;
        if (left == milliseconds{0}) return SocketError::timed_out;
    }
}

std::expected<Socket, SocketError> Socket::accept(milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (auto stop = wait(false, deadline, nullptr)) return std::unexpected(*stop);
        auto taken = accept_waiting();
        // A connection that was reset before we took it leaves nothing to accept; wait on.
        if (taken || taken.error() != SocketError::timed_out) return taken;
    }
}

std::expected<Socket, SocketError> Socket::accept_waiting() {
    Native s = accept_native(native(handle_));
    if (s == invalid_native)
        return std::unexpected(last_error() == would_block ? SocketError::timed_out : SocketError::failed);
    set_no_delay(s);
    return Socket(static_cast<std::uintptr_t>(s));
}

std::expected<std::size_t, SocketError> Socket::receive(char* into, std::size_t capacity, milliseconds timeout,
                                                        const WakeSignal* wake) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (auto stop = wait(false, deadline, wake)) return std::unexpected(*stop);
        long n = recv_native(native(handle_), into, capacity);
        if (n > 0) return static_cast<std::size_t>(n);
        if (n == 0) return std::unexpected(SocketError::closed);
        int error = last_error();
        if (is_reset(error)) return std::unexpected(SocketError::closed);
        if (error != would_block) return std::unexpected(SocketError::failed);
    }
}

std::expected<std::size_t, SocketError> Socket::send(std::string_view data, milliseconds timeout,
                                                     const WakeSignal* wake) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (auto stop = wait(true, deadline, wake)) return std::unexpected(*stop);
        long n = send_native(native(handle_), data);
        if (n >= 0) return static_cast<std::size_t>(n);
        int error = last_error();
        if (is_reset(error)) return std::unexpected(SocketError::closed);
        if (error != would_block) return std::unexpected(SocketError::failed);
    }
}

bool Socket::wait_for_any(std::span<SocketWatch> watches, std::optional<milliseconds> timeout) {
    std::vector<pollfd> fds(watches.size());
    for (std::size_t i = 0; i < watches.size(); ++i) {
        fds[i].fd = native(watches[i].socket->handle_);
        fds[i].events = poll_events(watches[i].sending);
    }
    const int n = poll_native(fds.data(), fds.size(), poll_timeout(timeout));
    for (std::size_t i = 0; i < watches.size(); ++i) watches[i].ready = n > 0 && fds[i].revents != 0;
    return n >= 0;
}

void Socket::shutdown_send() {
#ifdef _WIN32
    shutdown(native(handle_), SD_SEND);
#else
    shutdown(native(handle_), SHUT_WR);
#endif
}

std::expected<Socket, std::string> Socket::datagram(const std::string& ipv4, uint16_t port) {
    const sockaddr_in address = TRY(ipv4_address(ipv4, port));
    Native s = new_datagram_socket();
    if (s == invalid_native)
        return std::unexpected("Couldn't open a socket (" + reason(last_error()) + ").");
    Socket owned(static_cast<std::uintptr_t>(s));
    if (bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return std::unexpected("Couldn't bind " + endpoint(ipv4, port) + " (" + reason(last_error()) + ").");
    return owned;
}

bool Socket::set_datagram_peer(const std::string& ipv4, uint16_t port) {
    auto address = ipv4_address(ipv4, port);
    return address && handle_ != none &&
           ::connect(native(handle_), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
}

uint16_t Socket::local_port() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (handle_ == none || getsockname(native(handle_), reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    return ntohs(address.sin_port);
}

std::optional<std::string> Socket::local_ipv4() const {
    sockaddr_storage address{};  // 128 bytes: room for any family
    socklen_t length = sizeof address;
    if (handle_ == none || getsockname(native(handle_), reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        address.ss_family != AF_INET)
        return std::nullopt;
    const auto* octets = reinterpret_cast<const uint8_t*>(&reinterpret_cast<const sockaddr_in*>(&address)->sin_addr);
    return std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." + std::to_string(octets[2]) + "." +
           std::to_string(octets[3]);
}

namespace {

PeerAddress end_of(const sockaddr_storage& address) {
    PeerAddress end;
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        end.family = PeerAddress::Family::ipv4;
        std::memcpy(end.bytes.data(), &ipv4.sin_addr, 4);
        end.port = ntohs(ipv4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
        end.family = PeerAddress::Family::ipv6;
        std::memcpy(end.bytes.data(), &ipv6.sin6_addr, 16);
        end.port = ntohs(ipv6.sin6_port);
    }
    return end;
}

// One end of the connection, as getpeername or getsockname reads it.
template <class Read> std::optional<PeerAddress> read_end(Read read, Native s) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (read(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) return std::nullopt;
    return end_of(address);
}

}  // namespace

std::optional<PeerAddress> Socket::peer_address() const {
    if (handle_ == none) return std::nullopt;
    return read_end(getpeername, native(handle_));
}

std::optional<PeerAddress> Socket::local_address() const {
    if (handle_ == none) return std::nullopt;
    return read_end(getsockname, native(handle_));
}

bool Socket::is_open() const { return handle_ != none; }

void Socket::close() {
    if (handle_ != none) close_native(native(std::exchange(handle_, none)));
}

std::expected<std::pair<Socket, Socket>, std::string> Socket::connected_pair() {
#ifdef _WIN32
    // Winsock has no socket pairs: a connection to a listener of our own on loopback, taken
    // only when it is the one we made.
    constexpr milliseconds patience{5000};
    Socket listener = TRY(Socket::listen("127.0.0.1", 0));
    Socket writer = TRY(Socket::connect("127.0.0.1", listener.local_port(), patience));
    sockaddr_in mine{};
    int length = sizeof mine;
    getsockname(native(writer.handle_), reinterpret_cast<sockaddr*>(&mine), &length);
    const auto deadline = Clock::now() + patience;
    for (;;) {
        auto reader = listener.accept(std::chrono::ceil<milliseconds>(deadline - Clock::now()));
        if (!reader) return std::unexpected("no connection came to the loopback listener");
        sockaddr_in peer{};
        length = sizeof peer;
        getpeername(native(reader->handle_), reinterpret_cast<sockaddr*>(&peer), &length);
        if (peer.sin_port == mine.sin_port && peer.sin_addr.s_addr == mine.sin_addr.s_addr)
            return std::pair{std::move(*reader), std::move(writer)};
    }
#else
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0)
        return std::unexpected(reason(last_error()));
    return std::pair{Socket(static_cast<std::uintptr_t>(fds[0])), Socket(static_cast<std::uintptr_t>(fds[1]))};
#endif
}

std::expected<WakeSignal, std::string> WakeSignal::create() {
    auto pair = Socket::connected_pair();
    if (!pair) return std::unexpected("Couldn't make the signal that wakes waiting sockets (" + pair.error() + ").");
    return WakeSignal(std::move(pair->first), std::move(pair->second));
}

void WakeSignal::raise() const {
    // A full pair is raised already.
    send_native(native(writer_.handle_), "!");
}

void WakeSignal::lower() const {
    char drained[64];
    while (recv_native(native(reader_.handle_), drained, sizeof drained) > 0) {
    }
}
