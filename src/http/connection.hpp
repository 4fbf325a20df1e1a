// One accepted connection as the HTTP server sees it: requests read from it one after
// another (pipelined ones wait in its buffer) and answers written to it, each wait bounded
// by a timeout and cut short when the server stops.
#pragma once
#include <chrono>
#include <expected>
#include <string>
#include <string_view>

#include "http/request.hpp"
#include "platform/socket.hpp"

struct ConnectionTimeouts {
    std::chrono::milliseconds request{10'000};  // for the whole of a request, once it has begun
    std::chrono::milliseconds send{10'000};     // for the client to take the next piece of an answer
};

// Why no request came. `status` is the answer a malformed request is owed; 0 when there is
// nobody to answer: the client left or went quiet, or the server is stopping.
struct ReadFailure {
    int status = 0;
};

class Connection {
public:
    // `stop` is raised when the server stops; every wait of the connection watches it.
    Connection(Socket socket, const WakeSignal& stop) : socket_(std::move(socket)), stop_(stop) {}

    // The next request; meant for when bytes have come (or the client has left), since it
    // waits no longer than the request timeout for the whole request.
    std::expected<Request, ReadFailure> read_request(const RequestLimits& limits, const ConnectionTimeouts& timeouts);
    // Whether bytes of another request have come already, behind those read.
    bool next_request_started();
    // Sends every byte; false when the client is gone, took nothing for `timeout`, or the
    // server is stopping.
    bool send_all(std::string_view bytes, std::chrono::milliseconds timeout);
    // Ends an answer to a request that was not read to its end: closing at once with bytes
    // unread would reset the connection, and the client could lose the answer. So the
    // sending side is shut, and what still comes is read and dropped for a short while.
    void finish_after_refusal();

    const Socket& socket() const { return socket_; }

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    // Appends what arrives by `deadline`; false when nothing will.
    bool receive_more(TimePoint deadline);
    void drop_blank_lines();
    std::expected<std::size_t, ReadFailure> read_head(const RequestLimits& limits, TimePoint deadline);

    Socket socket_;
    const WakeSignal& stop_;
    std::string buffer_;  // received and not yet taken
};
