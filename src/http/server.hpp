// HTTP/1.1 over a connection: the requests that have come on it read one after another,
// each handed to the handler, which answers it through its Exchange.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "http/connection.hpp"
#include "http/request.hpp"
#include "http/response.hpp"

// The answer to one request: either one whole response, or the head of a stream followed
// by its pieces. Each call answers false once the client is gone or the server is stopping;
// a second answer is refused.
class Exchange {
public:
    Exchange(Connection& connection, const ConnectionTimeouts& timeouts, bool keep_alive)
        : connection_(connection), timeouts_(timeouts), keep_alive_(keep_alive) {}

    bool respond(const Response& response);
    // A stream ends the connection when it ends, since nothing else marks where it stops.
    bool start_stream(int status, const std::vector<Header>& headers);
    bool write(std::string_view piece);
    // Between a stream's pieces: waits up to `timeout` for `wake`, and sees at once a client
    // that leaves meanwhile.
    StreamWait wait(const WakeSignal& wake, std::chrono::milliseconds timeout) {
        return connection_.wait_while_sending(wake, timeout);
    }

    bool answered() const { return answered_; }
    // Whether the connection can carry the next request once the handler returns.
    bool keeps_connection() const { return keep_alive_ && !streaming_ && !broken_; }

private:
    bool send(std::string_view bytes);

    Connection& connection_;
    const ConnectionTimeouts& timeouts_;
    const bool keep_alive_;
    bool answered_ = false;
    bool streaming_ = false;
    bool broken_ = false;
};

using RequestHandler = std::function<void(const Request&, Exchange&)>;

struct HttpOptions {
    RequestLimits limits;
    ConnectionTimeouts timeouts;
};

// Answers `status` with no body and ends the connection, however much of the client's
// request is still unread.
void refuse_connection(Connection& connection, int status, std::chrono::milliseconds send_timeout);

// Serves the requests that have come on the connection, pipelined ones included: a
// malformed request gets its error status, and the connection is done; a handler that
// answers nothing gets a 500 sent for it. Answers whether the connection stays open for the
// client's next request, or for the rest of a head that has begun to come.
bool serve_http(Connection& connection, const RequestHandler& handler, const HttpOptions& options);
