// A TCP socket over IPv4, the same on POSIX and Winsock. Every operation that can wait
// takes a timeout and, optionally, a wake signal that cuts the wait short, so that a thread
// using it sleeps until something happens and still hears a stop at once; the socket is
// non-blocking underneath.
#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

enum class SocketError {
    timed_out,  // nothing happened within the timeout
    closed,     // the peer ended the connection
    failed,     // the system refused; the socket is of no further use
    woken,      // the wake signal that the wait watched was raised
};

class Socket;
class WakeSignal;

// One socket that a wait for several watches: for incoming data (or a connection to take),
// or for room to send. `ready` tells afterwards whether it is; a socket that failed or whose
// peer left counts as ready, and its next call reports why.
struct SocketWatch {
    const Socket* socket = nullptr;
    bool sending = false;
    bool ready = false;
};

// One end of a connection, as the system reports it.
struct PeerAddress {
    enum class Family { ipv4, ipv6, other };
    Family family = Family::other;
    std::array<uint8_t, 16> bytes{};  // network order: the first 4 for IPv4, all 16 for IPv6
    uint16_t port = 0;
};

// On Windows every listener takes its port exclusively, so that no other program can bind
// the same port beside it and receive its connections.
struct ListenOptions {
    // A server that owns its port binds it again while old connections linger on it (Linux
    // refuses that unless asked). Without it a port with lingering connections is left alone.
    bool own_port = true;
    int backlog = 0;  // 0: the system's largest
};

class Socket {
public:
    Socket() = default;  // no socket
    ~Socket();
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;  // one owner: closing twice could close another's socket

    // A listener on the IPv4 address in dotted form; port 0 takes any free port. The error
    // is a sentence for the user.
    static std::expected<Socket, std::string> listen(const std::string& ipv4, uint16_t port,
                                                     const ListenOptions& options = {});
    static std::expected<Socket, std::string> connect(const std::string& ipv4, uint16_t port,
                                                      std::chrono::milliseconds timeout);
    // Two sockets connected to each other: a socket pair where the system has them, else a
    // connection over loopback (Winsock). The error says why none could be made.
    static std::expected<std::pair<Socket, Socket>, std::string> connected_pair();

    // The next connection waiting on this listener.
    std::expected<Socket, SocketError> accept(std::chrono::milliseconds timeout);
    // The connection waiting now, without waiting: timed_out when there is none.
    std::expected<Socket, SocketError> accept_waiting();

    // Waits up to `timeout` for at least one byte and receives up to `capacity` bytes into
    // `into`; answers how many arrived. A raised `wake` ends the wait with `woken`.
    std::expected<std::size_t, SocketError> receive(char* into, std::size_t capacity, std::chrono::milliseconds timeout,
                                                    const WakeSignal* wake = nullptr);
    // Waits up to `timeout` until the socket takes data and sends as much of `data` as it
    // takes at once; answers how many bytes went. A raised `wake` ends the wait with `woken`.
    std::expected<std::size_t, SocketError> send(std::string_view data, std::chrono::milliseconds timeout,
                                                 const WakeSignal* wake = nullptr);

    // Tells the peer that nothing more will be sent; receiving still works.
    void shutdown_send();

    // A UDP socket bound to the IPv4 address and port (0: any free one).
    static std::expected<Socket, std::string> datagram(const std::string& ipv4, uint16_t port);
    // Gives a UDP socket its peer. Nothing is sent: the system only chooses the route, and
    // with it the socket's local address. False when there is no route.
    bool set_datagram_peer(const std::string& ipv4, uint16_t port);

    uint16_t local_port() const;  // 0 when the socket has none
    // The local IPv4 address in dotted form; none when it can't be read or is not IPv4.
    std::optional<std::string> local_ipv4() const;
    // None when the system can't say (the peer has already gone, say).
    std::optional<PeerAddress> peer_address() const;
    // This end of the connection, in the same form; none when the system can't say.
    std::optional<PeerAddress> local_address() const;
    bool is_open() const;
    void close();

    // Waits until at least one of the watched sockets is ready, or `timeout` has passed
    // (none: however long it takes); false when the system refused the wait.
    static bool wait_for_any(std::span<SocketWatch> watches, std::optional<std::chrono::milliseconds> timeout);

private:
    friend class WakeSignal;
    explicit Socket(std::uintptr_t handle) : handle_(handle) {}
    // None when the socket is ready; else why the wait ended.
    std::optional<SocketError> wait(bool sending, std::chrono::steady_clock::time_point deadline,
                                    const WakeSignal* wake) const;

    // A POSIX descriptor or a Winsock SOCKET (the system's calls are in posix/ and win32/);
    // all bits set is "none" for both.
    static constexpr std::uintptr_t none = ~std::uintptr_t{0};
    std::uintptr_t handle_ = none;
};

// A signal that threads waiting on sockets can watch: raising it, from any thread, ends
// every wait that watches it, now or later, until it is lowered again. Underneath it is a
// connected pair of sockets that holds a byte while the signal is raised, so a wait watches
// it like any other socket.
class WakeSignal {
public:
    // The sentence when the system gives no pair of sockets.
    static std::expected<WakeSignal, std::string> create();

    void raise() const;
    // Takes back every raise so far; a raise that comes after it wakes again.
    void lower() const;
    // Readable while the signal is raised.
    const Socket& watched() const { return reader_; }

private:
    WakeSignal(Socket reader, Socket writer) : reader_(std::move(reader)), writer_(std::move(writer)) {}

    Socket reader_;
    Socket writer_;
};
