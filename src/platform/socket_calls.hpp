// The system's socket calls under Socket, one layer in posix/ and one in win32/. Each call
// is made once and none of them waits; addresses are PeerAddress values, so the socket's
// own logic (waits, timeouts, sentences) is written once above them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/socket.hpp"

namespace socket_calls {

// A POSIX descriptor or a Winsock SOCKET; all bits set is "none" for both.
using Handle = std::uintptr_t;
inline constexpr Handle none = ~Handle{0};

// How a call that failed ended, from the system's error code.
enum class Fault {
    would_block,     // nothing could be done now
    in_progress,     // a connect goes on in the background
    reset,           // the peer ended the connection
    address_in_use,  // another socket has the address
    unsupported,     // the system has no such call
    other,
};

struct Failure {
    Fault fault = Fault::other;
    int code = 0;  // the system's own
};

// A TCP or UDP socket for IPv4, not inherited by child processes; a TCP one is non-blocking.
std::expected<Handle, Failure> open(bool datagram);
void close(Handle socket);

// The options of a listener before its bind (ListenOptions says which).
void set_listener_options(Handle socket, const ListenOptions& options);
// Small answers go out at once instead of waiting for the peer to acknowledge the last.
void set_no_delay(Handle socket);

std::expected<void, Failure> bind(Handle socket, const PeerAddress& address);
std::expected<void, Failure> listen(Handle socket, int backlog);  // 0: the system's largest
std::expected<void, Failure> connect(Handle socket, const PeerAddress& address);
// Why a connect that went on in the background failed; none once it succeeded.
std::optional<Failure> connect_outcome(Handle socket);
// The connection waiting on the listener, non-blocking and not inherited.
std::expected<Handle, Failure> accept(Handle listener);

std::expected<std::size_t, Failure> receive(Handle socket, char* into, std::size_t capacity);
std::expected<std::size_t, Failure> send(Handle socket, std::string_view data);
void shutdown_send(Handle socket);

// The socket's own end (`peer` false) or its peer's; none when the system can't say.
std::optional<PeerAddress> end_of(Handle socket, bool peer);

struct PollEntry {
    Handle socket = none;
    bool sending = false;  // watch for room to send, else for data (or a connection) to take
    bool ready = false;    // set by poll: also when the socket failed or its peer left
};
// Waits up to `timeout_ms` (-1: however long it takes) for one of the entries to be ready;
// false when the system refused the wait.
bool poll(std::span<PollEntry> entries, int timeout_ms);

// Two sockets connected to each other, non-blocking and not inherited: a socket pair;
// Winsock has none and answers `unsupported`.
std::expected<std::pair<Handle, Handle>, Failure> pair();

// The system's address structures, the same in both layers: each passes in its own types
// (sockaddr_in, sockaddr_in6) and family numbers.
template <class In4> In4 native_ipv4(const PeerAddress& address, int family_ipv4) {
    In4 native{};
    native.sin_family = static_cast<decltype(native.sin_family)>(family_ipv4);
    const uint8_t port[2] = {static_cast<uint8_t>(address.port >> 8), static_cast<uint8_t>(address.port & 0xff)};
    std::memcpy(&native.sin_port, port, 2);
    std::memcpy(&native.sin_addr, address.bytes.data(), 4);
    return native;
}

template <class In4, class In6, class Storage>
PeerAddress end_from(const Storage& address, int family_ipv4, int family_ipv6) {
    const auto port_of = [](const auto& network_order) {
        uint8_t port[2];
        std::memcpy(port, &network_order, 2);
        return static_cast<uint16_t>(port[0] << 8 | port[1]);
    };
    PeerAddress end;
    if (address.ss_family == family_ipv4) {
        const auto& ipv4 = reinterpret_cast<const In4&>(address);
        end = {.family = PeerAddress::Family::ipv4, .port = port_of(ipv4.sin_port)};
        std::memcpy(end.bytes.data(), &ipv4.sin_addr, 4);
    } else if (address.ss_family == family_ipv6) {
        const auto& ipv6 = reinterpret_cast<const In6&>(address);
        end = {.family = PeerAddress::Family::ipv6, .port = port_of(ipv6.sin6_port)};
        std::memcpy(end.bytes.data(), &ipv6.sin6_addr, 16);
    }
    return end;
}

}  // namespace socket_calls
