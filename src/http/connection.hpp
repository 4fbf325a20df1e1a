// One accepted connection as the HTTP server sees it: requests read from it one after
// another (pipelined ones wait in its buffer) and answers written to it, each wait bounded
// by a timeout and cut short when the server stops.
//
// A head is read from what has come, without waiting for more: a connection whose head is
// still on its way goes back to wait for its next bytes (holding no thread), and the head
// must be whole by its own short deadline. Only the body, once the head is read, is waited
// for on the spot.
#pragma once
#include <chrono>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "http/request.hpp"
#include "platform/socket.hpp"

struct ConnectionTimeouts {
    std::chrono::milliseconds head{5'000};      // for a request's head, from its first byte
    std::chrono::milliseconds request{10'000};  // for the whole of a request, head and body
    std::chrono::milliseconds send{10'000};     // for the client to take the next piece of an answer
};

// Why no request came. `status` is the answer a malformed request is owed; 0 when there is
// nobody to answer: the client left or went quiet, or the server is stopping.
struct ReadFailure {
    int status = 0;
};

// What a stream's wait for its next message ended with.
enum class StreamWait {
    woken,      // the signal it watched was raised
    timed_out,  // nothing happened within the timeout
    gone,       // the client closed or failed, or the server is stopping
};

class Connection {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // `stop` is raised when the server stops; every wait of the connection watches it.
    Connection(Socket socket, const WakeSignal& stop) : socket_(std::move(socket)), stop_(stop) {}

    // The next request, once its head has come whole; none while the head is still on its
    // way (nothing has come yet, or part of it). Meant for when bytes have come (or the
    // client has left): it takes what is there without waiting, and then waits no longer
    // than the request timeout for the body.
    std::expected<std::optional<Request>, ReadFailure> read_request(const RequestLimits& limits,
                                                                    const ConnectionTimeouts& timeouts);
    // Whether bytes of another request have come already, behind those read.
    bool next_request_started();
    // Sends every byte; false when the client is gone, took nothing for `timeout`, or the
    // server is stopping.
    bool send_all(std::string_view bytes, std::chrono::milliseconds timeout);
    // Ends an answer to a request that was not read to its end: closing at once with bytes
    // unread would reset the connection, and the client could lose the answer. So the
    // sending side is shut, and what still comes is read and dropped for a short while.
    void finish_after_refusal();
    // For a connection that only sends from now on (an event stream): waits up to `timeout`
    // for `wake`, watching the client meanwhile, so that one that leaves is seen at once.
    // Whatever the client sends meanwhile is dropped.
    StreamWait wait_while_sending(const WakeSignal& wake, std::chrono::milliseconds timeout);

    // Whether anything has come from the client yet.
    bool has_received() const { return received_any_; }
    // Whether a request has been read whole on it.
    bool finished_a_request() const { return finished_a_request_; }
    // By when the head that has begun to come must be whole; none between requests.
    std::optional<TimePoint> head_deadline() const { return head_deadline_; }

    const Socket& socket() const { return socket_; }

private:
    // Appends what arrives by `deadline`; false when nothing will.
    bool receive_more(TimePoint deadline);
    void drop_blank_lines();
    // Where the head in the buffer ends; none while it is not whole.
    std::expected<std::optional<std::size_t>, ReadFailure> find_head(const RequestLimits& limits);
    // Takes in what has come without waiting, until the head is whole or nothing more is there.
    std::expected<std::optional<std::size_t>, ReadFailure> read_head(const RequestLimits& limits,
                                                                     const ConnectionTimeouts& timeouts);

    Socket socket_;
    const WakeSignal& stop_;
    std::string buffer_;  // received and not yet taken
    bool received_any_ = false;
    bool finished_a_request_ = false;
    std::size_t head_checked_ = 0;  // the bytes of the head before it end their lines in CR LF only
    std::optional<TimePoint> head_began_;
    std::optional<TimePoint> head_deadline_;
};
