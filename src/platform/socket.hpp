// A TCP socket over IPv4, the same on POSIX and Winsock. Every operation that can wait
// takes a timeout and, optionally, a wake signal that cuts the wait short, so that a thread
// using it sleeps until something happens and still hears a stop at once; the socket is
// non-blocking underneath.
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

class Socket {
public:
    Socket() = default;  // no socket
    ~Socket();
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;  // one owner: closing twice could close another's socket

    // A listener on the IPv4 address in dotted form; port 0 takes any free port. The error
    // is a sentence for the user.
    static std::expected<Socket, std::string> listen(const std::string& ipv4, uint16_t port);
    static std::expected<Socket, std::string> connect(const std::string& ipv4, uint16_t port,
                                                      std::chrono::milliseconds timeout);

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

    uint16_t local_port() const;  // 0 when the socket has none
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

    // A POSIX descriptor or a Winsock SOCKET; all bits set is "none" for both.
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
