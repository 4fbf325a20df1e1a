// A small HTTP client for tests: sends raw request text over loopback and reads answers
// back by their Content-Length, or up to the server's close for a stream.
#pragma once
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/socket.hpp"

namespace test_http {

using namespace std::chrono_literals;

// Long enough for a slow Wine start; a test that passes never waits for it.
inline constexpr std::chrono::milliseconds patience = 5s;

struct Answer {
    int status = 0;  // 0: no answer came
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    std::string body;

    std::optional<std::string> header(std::string_view name) const {
        for (const auto& [n, v] : headers)
            if (n == name) return v;
        return std::nullopt;
    }
};

class Client {
public:
    // `wait` bounds every wait for the server (the connect, each piece of an answer).
    explicit Client(uint16_t port, std::chrono::milliseconds wait = patience) : wait_(wait) {
        if (auto s = Socket::connect("127.0.0.1", port, wait_)) socket_ = std::move(*s);
    }

    bool connected() const { return socket_.is_open(); }
    uint16_t local_port() const { return socket_.local_port(); }

    bool send(std::string_view raw) {
        while (!raw.empty()) {
            auto sent = socket_.send(raw, wait_);
            if (!sent) return false;
            raw.remove_prefix(*sent);
        }
        return true;
    }

    // The next answer on the connection; status 0 when the connection closed or went quiet first.
    Answer read_answer() {
        Answer answer;
        std::size_t head_end;
        while ((head_end = buffer_.find("\r\n\r\n")) == std::string::npos)
            if (!receive()) return answer;
        std::string_view head(buffer_.data(), head_end);
        std::size_t line_end = head.find("\r\n");
        std::string_view status_line = head.substr(0, line_end);
        if (!status_line.starts_with("HTTP/1.1 ") || status_line.size() < 12) return answer;
        answer.status = std::stoi(std::string(status_line.substr(9, 3)));
        while (line_end != std::string_view::npos) {
            head.remove_prefix(line_end + 2);
            line_end = head.find("\r\n");
            std::string_view line = head.substr(0, line_end);
            auto colon = line.find(": ");
            std::string name(line.substr(0, colon));
            std::ranges::transform(name, name.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
            answer.headers.emplace_back(name, std::string(line.substr(colon + 2)));
        }
        buffer_.erase(0, head_end + 4);
        if (auto length = answer.header("content-length")) {
            const std::size_t n = std::stoul(*length);
            while (buffer_.size() < n)
                if (!receive()) return {};
            answer.body = buffer_.substr(0, n);
            buffer_.erase(0, n);
        } else if (answer.status != 100) {
            while (receive()) {
            }
            answer.body = std::move(buffer_);
            buffer_.clear();
        }
        return answer;
    }

    // Reads until `marker` has arrived; everything received so far, or none when it never came.
    std::optional<std::string> read_until(std::string_view marker) {
        while (buffer_.find(marker) == std::string::npos)
            if (!receive()) return std::nullopt;
        return buffer_;
    }

    // Says that the client sends nothing more, as one that leaves does.
    void finish() { socket_.shutdown_send(); }

    // Whether the server closes the connection (rather than keep it open and quiet).
    bool closed_by_server() {
        char byte;
        for (;;) {
            auto got = socket_.receive(&byte, 1, wait_);
            if (!got) return got.error() == SocketError::closed;
        }
    }

private:
    bool receive() {
        char chunk[4096];
        auto got = socket_.receive(chunk, sizeof chunk, wait_);
        if (!got) return false;
        buffer_.append(chunk, *got);
        return true;
    }

    std::chrono::milliseconds wait_;
    Socket socket_;
    std::string buffer_;
};

// One request on a connection of its own.
inline Answer ask(uint16_t port, std::string_view raw, std::chrono::milliseconds wait = patience) {
    Client client(port, wait);
    if (!client.send(raw)) return {};
    return client.read_answer();
}

}  // namespace test_http
