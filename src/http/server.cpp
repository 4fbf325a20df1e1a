/*
 * Serves the requests of one connection in turn and guards how each is answered. serve_http reads
 * a request, gives the handler an Exchange for it and goes on while bytes of another are buffered;
 * it returns true when the connection is to wait for more, false when it is done with. An Exchange
 * takes one answer, either respond or start_stream followed by write, and sends nothing more after
 * a failed send.
 */
#include "http/server.hpp"

namespace {

// HTTP/1.0 never counts as keep-alive, even when it asks for it; 1.1 does unless it says close.
bool keeps_alive(const Request& request) {
    return request.minor_version >= 1 && !has_token(request.header("connection").value_or(""), "close");
}

}  // namespace

bool Exchange::send(std::string_view bytes) {
    if (broken_) return false;
    broken_ = !connection_.send_all(bytes, timeouts_.send);
    return !broken_;
}

bool Exchange::respond(const Response& response) {
    if (answered_) return false;
    // Set before sending, so that an answer that failed halfway is not followed by the 500 from
    // serve_http.
    answered_ = true;
    return send(response_bytes(response, !keep_alive_));
}

bool Exchange::start_stream(int status, const std::vector<Header>& headers) {
    if (answered_) return false;
    answered_ = true;
    streaming_ = true;
    return send(stream_head(status, headers));
}

bool Exchange::write(std::string_view piece) { return streaming_ && send(piece); }

void refuse_connection(Connection& connection, int status, std::chrono::milliseconds send_timeout) {
    if (connection.send_all(response_bytes({.status = status}, true), send_timeout)) connection.finish_after_refusal();
}

bool serve_http(Connection& connection, const RequestHandler& handler, const HttpOptions& options) {
    do {
        auto request = connection.read_request(options.limits, options.timeouts);
        if (request && !*request) return true;  // the head is on its way: wait for the rest
        if (!request) {
            if (request.error().status != 0) refuse_connection(connection, request.error().status, options.timeouts.send);
            return false;
        }
        Exchange exchange(connection, options.timeouts, keeps_alive(**request));
        handler(**request, exchange);
        if (!exchange.answered()) exchange.respond({.status = 500});
        // Comes before the loop's own test, so requests buffered behind a closing answer are not
        // served.
        if (!exchange.keeps_connection()) return false;
    } while (connection.next_request_started());
    return true;
}
