// A TCP socket over IPv4, the same on POSIX and Winsock. Every operation that can wait
// takes a timeout, so that a thread using it can look at its stop flag between waits;
// the socket is non-blocking underneath.
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

enum class SocketError {
    timed_out,  // nothing happened within the timeout
    closed,     // the peer ended the connection
    failed,     // the system refused; the socket is of no further use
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

    // Waits up to `timeout` for at least one byte and receives up to `capacity` bytes into
    // `into`; answers how many arrived.
    std::expected<std::size_t, SocketError> receive(char* into, std::size_t capacity,
                                                    std::chrono::milliseconds timeout);
    // Waits up to `timeout` until the socket takes data and sends as much of `data` as it
    // takes at once; answers how many bytes went.
    std::expected<std::size_t, SocketError> send(std::string_view data, std::chrono::milliseconds timeout);

    // Tells the peer that nothing more will be sent; receiving still works.
    void shutdown_send();

    uint16_t local_port() const;  // 0 when the socket has none
    bool is_open() const;
    void close();

private:
    explicit Socket(std::uintptr_t handle) : handle_(handle) {}

    // A POSIX descriptor or a Winsock SOCKET; all bits set is "none" for both.
    static constexpr std::uintptr_t none = ~std::uintptr_t{0};
    std::uintptr_t handle_ = none;
};
