// One accepted connection as the HTTP server sees it: requests read from it one after
// another (pipelined ones wait in its buffer) and answers written to it, each wait bounded
// by a timeout and cut short when the server stops.
#pragma once
#include <atomic>
#include <chrono>
#include <expected>
#include <string>
#include <string_view>

#include "http/request.hpp"
#include "platform/socket.hpp"

struct ConnectionTimeouts {
    std::chrono::milliseconds idle{60'000};     // for the first byte of the next request
    std::chrono::milliseconds request{10'000};  // for the rest of a request, from its first byte
    std::chrono::milliseconds send{10'000};     // for the client to take the next piece of an answer
};

// How often a waiting connection looks whether the server is stopping.
inline constexpr std::chrono::milliseconds stop_check_interval{50};

// Why no request came. `status` is the answer a malformed request is owed; 0 when there is
// nobody to answer: the client left or went quiet, or the server is stopping.
struct ReadFailure {
    int status = 0;
};

class Connection {
public:
    Connection(Socket socket, const std::atomic<bool>& stopping) : socket_(std::move(socket)), stopping_(stopping) {}

    std::expected<Request, ReadFailure> read_request(const RequestLimits& limits, const ConnectionTimeouts& timeouts);
    // Sends every byte; false when the client is gone, took nothing for `timeout`, or the
    // server is stopping.
    bool send_all(std::string_view bytes, std::chrono::milliseconds timeout);
    bool stopping() const { return stopping_.load(); }
    // Ends an answer to a request that was not read to its end: closing at once with bytes
    // unread would reset the connection, and the client could lose the answer. So the
    // sending side is shut, and what still comes is read and dropped for a short while.
    void finish_after_refusal();

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    // Appends what arrives by `deadline`; false when nothing will.
    bool receive_more(TimePoint deadline);
    std::expected<std::size_t, ReadFailure> read_head(const RequestLimits& limits, const ConnectionTimeouts& timeouts,
                                                      TimePoint& request_deadline);

    Socket socket_;
    const std::atomic<bool>& stopping_;
    std::string buffer_;  // received and not yet taken
};
