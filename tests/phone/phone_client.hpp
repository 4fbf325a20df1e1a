// A raw HTTP client on loopback for the phone server's tests: the bytes go out exactly as
// given, and whatever comes back until the server closes is kept.
#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/socket.hpp"

inline constexpr std::chrono::milliseconds client_patience{5000};

class PhoneClient {
public:
    explicit PhoneClient(uint16_t port) : socket_(Socket::connect("127.0.0.1", port, client_patience).value_or(Socket())) {}

    bool connected() const { return socket_.is_open(); }
    uint16_t local_port() const { return socket_.local_port(); }

    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const auto sent = socket_.send(bytes, client_patience);
            if (!sent) return false;
            bytes.remove_prefix(*sent);
        }
        return true;
    }

    // Says that the request is whole. The client then closes first, so the server's port is
    // left with no connection lingering on it.
    void finish() { socket_.shutdown_send(); }

    // Everything until the server closes; none when it did not within `patience`.
    std::optional<std::string> answer(std::chrono::milliseconds patience = client_patience) {
        std::string received;
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (;;) {
            char chunk[4096];
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            const auto n = socket_.receive(chunk, sizeof chunk, left);
            if (n) {
                received.append(chunk, *n);
                continue;
            }
            if (n.error() == SocketError::timed_out) return std::nullopt;
            return received;
        }
    }

    void close() { socket_.close(); }

private:
    Socket socket_;
};

// One whole exchange: the request, the half-close, the answer.
inline std::optional<std::string> send_request(uint16_t port, std::string_view request) {
    PhoneClient client(port);
    if (!client.send(request)) return std::nullopt;
    client.finish();
    return client.answer();
}

inline std::string status_line(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }
inline std::string body_of(const std::string& answer) {
    const auto end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
}
