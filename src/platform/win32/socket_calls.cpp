// The socket calls on Windows: Winsock, started once per process, with sockets that child
// processes do not inherit (a browser that the shell starts must not hold the page host's
// port) and that are non-blocking from the start.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/socket_calls.hpp"

namespace socket_calls {
namespace {

SOCKET native(Handle socket) { return static_cast<SOCKET>(socket); }

Failure failure_of(int code) {
    Fault fault = Fault::other;
    if (code == WSAEWOULDBLOCK) fault = Fault::would_block;
    else if (code == WSAEINPROGRESS) fault = Fault::in_progress;
    else if (code == WSAECONNRESET || code == WSAECONNABORTED || code == WSAESHUTDOWN) fault = Fault::reset;
    else if (code == WSAEADDRINUSE) fault = Fault::address_in_use;
    return {fault, code};
}

Failure last_failure() { return failure_of(WSAGetLastError()); }

std::expected<void, Failure> done(int result) {
    if (result != 0) return std::unexpected(last_failure());
    return {};
}

// Winsock wants one start per process before its first call; it is never cleaned up,
// since sockets may live until the process ends.
bool winsock_ready() {
    static const bool ready = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return ready;
}

void set_non_blocking(SOCKET s) {
    u_long on = 1;
    ioctlsocket(s, FIONBIO, &on);
}


}  // namespace

std::expected<Handle, Failure> open(bool datagram) {
    if (!winsock_ready()) return std::unexpected(last_failure());
    const SOCKET s = datagram ? WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT)
                              : WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                                           WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    if (s == INVALID_SOCKET) return std::unexpected(last_failure());
    if (!datagram) set_non_blocking(s);
    return static_cast<Handle>(s);
}

void close(Handle socket) { closesocket(native(socket)); }

// Binding the port exclusively keeps another program from taking it over while we listen.
void set_listener_options(Handle socket, const ListenOptions&) {
    BOOL on = TRUE;
    setsockopt(native(socket), SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&on), sizeof on);
}

void set_no_delay(Handle socket) {
    BOOL on = TRUE;
    setsockopt(native(socket), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
}

std::expected<void, Failure> bind(Handle socket, const PeerAddress& address) {
    const sockaddr_in native_address = native_ipv4<sockaddr_in>(address, AF_INET);
    return done(::bind(native(socket), reinterpret_cast<const sockaddr*>(&native_address), sizeof native_address));
}

std::expected<void, Failure> listen(Handle socket, int backlog) {
    return done(::listen(native(socket), backlog > 0 ? backlog : SOMAXCONN));
}

std::expected<void, Failure> connect(Handle socket, const PeerAddress& address) {
    const sockaddr_in native_address = native_ipv4<sockaddr_in>(address, AF_INET);
    return done(::connect(native(socket), reinterpret_cast<const sockaddr*>(&native_address), sizeof native_address));
}

std::optional<Failure> connect_outcome(Handle socket) {
    int pending = 0;
    int length = sizeof pending;
    getsockopt(native(socket), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&pending), &length);
    if (pending == 0) return std::nullopt;
    return failure_of(pending);
}

std::expected<Handle, Failure> accept(Handle listener) {
    const SOCKET s = ::accept(native(listener), nullptr, nullptr);
    if (s == INVALID_SOCKET) return std::unexpected(last_failure());
    set_non_blocking(s);
    SetHandleInformation(reinterpret_cast<HANDLE>(s), HANDLE_FLAG_INHERIT, 0);
    return static_cast<Handle>(s);
}

std::expected<std::size_t, Failure> receive(Handle socket, char* into, std::size_t capacity) {
    const int n = recv(native(socket), into, static_cast<int>(std::min<std::size_t>(capacity, INT_MAX)), 0);
    if (n < 0) return std::unexpected(last_failure());
    return static_cast<std::size_t>(n);
}

std::expected<std::size_t, Failure> send(Handle socket, std::string_view data) {
    const int n = ::send(native(socket), data.data(), static_cast<int>(std::min<std::size_t>(data.size(), INT_MAX)), 0);
    if (n < 0) return std::unexpected(last_failure());
    return static_cast<std::size_t>(n);
}

void shutdown_send(Handle socket) { shutdown(native(socket), SD_SEND); }

std::optional<PeerAddress> end_of(Handle socket, bool peer) {
    sockaddr_storage address{};
    int length = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? getpeername(native(socket), any, &length) : getsockname(native(socket), any, &length)) != 0)
        return std::nullopt;
    return end_from<sockaddr_in, sockaddr_in6>(address, AF_INET, AF_INET6);
}

bool poll(std::span<PollEntry> entries, int timeout_ms) {
    std::vector<WSAPOLLFD> fds(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        fds[i] = {.fd = native(entries[i].socket),
                  .events = static_cast<short>(entries[i].sending ? POLLOUT : POLLIN),
                  .revents = 0};
    const int n = WSAPoll(fds.data(), static_cast<ULONG>(fds.size()), timeout_ms);
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].ready = n > 0 && fds[i].revents != 0;
    return n >= 0;
}

std::expected<std::pair<Handle, Handle>, Failure> pair() { return std::unexpected(Failure{Fault::unsupported, 0}); }

}  // namespace socket_calls
