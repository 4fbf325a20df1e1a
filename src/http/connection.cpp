#include "http/connection.hpp"

#include <algorithm>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::size_t receive_chunk = 16 * 1024;
constexpr std::string_view head_end = "\r\n\r\n";

milliseconds until(Clock::time_point deadline) {
    return std::max(milliseconds{0}, std::chrono::ceil<milliseconds>(deadline - Clock::now()));
}

bool expects_continue(const Request& request) {
    auto expect = request.header("expect");
    return expect && has_token(*expect, "100-continue");
}

}  // namespace

bool Connection::receive_more(TimePoint deadline) {
    while (!stopping()) {
        const milliseconds left = until(deadline);
        if (left == milliseconds{0}) return false;
        const std::size_t had = buffer_.size();
        buffer_.resize(had + receive_chunk);
        auto got = socket_.receive(buffer_.data() + had, receive_chunk, std::min(left, stop_check_interval));
        buffer_.resize(had + got.value_or(0));
        if (got) return true;
        if (got.error() != SocketError::timed_out) return false;
    }
    return false;
}

std::expected<std::size_t, ReadFailure> Connection::read_head(const RequestLimits& limits,
                                                              const ConnectionTimeouts& timeouts,
                                                              TimePoint& request_deadline) {
    constexpr int uri_too_long = 414;
    constexpr int headers_too_large = 431;
    const TimePoint idle_deadline = Clock::now() + timeouts.idle;
    std::size_t searched = 0;
    for (;;) {
        // Blank lines before a request line are allowed: some clients end a body with one.
        std::size_t blank = 0;
        while (buffer_.compare(blank, 2, "\r\n") == 0) blank += 2;
        if (blank > 0) {
            buffer_.erase(0, blank);
            searched = 0;
        }
        if (!buffer_.empty() && request_deadline == TimePoint{}) request_deadline = Clock::now() + timeouts.request;

        if (auto end = buffer_.find(head_end, searched); end != std::string::npos) return end;
        searched = buffer_.size() < head_end.size() ? 0 : buffer_.size() - head_end.size() + 1;
        if (buffer_.size() > limits.max_line && buffer_.find("\r\n") == std::string::npos)
            return std::unexpected(ReadFailure{uri_too_long});
        if (buffer_.size() > limits.max_head + head_end.size()) return std::unexpected(ReadFailure{headers_too_large});
        if (!receive_more(buffer_.empty() ? idle_deadline : request_deadline)) return std::unexpected(ReadFailure{});
    }
}

std::expected<Request, ReadFailure> Connection::read_request(const RequestLimits& limits,
                                                             const ConnectionTimeouts& timeouts) {
    constexpr int expectation_failed = 417;
    TimePoint request_deadline{};
    auto end = read_head(limits, timeouts, request_deadline);
    if (!end) return std::unexpected(end.error());
    auto request = parse_request_head(std::string_view(buffer_).substr(0, *end), limits);
    if (!request) return std::unexpected(ReadFailure{request.error()});
    auto length = body_length(*request, limits);
    if (!length) return std::unexpected(ReadFailure{length.error()});

    const std::size_t body_start = *end + head_end.size();
    const std::size_t request_end = body_start + *length;
    if (request->header("expect")) {
        if (!expects_continue(*request)) return std::unexpected(ReadFailure{expectation_failed});
        // The client holds its body back until it hears that it is wanted.
        if (buffer_.size() < request_end && !send_all("HTTP/1.1 100 Continue\r\n\r\n", timeouts.send))
            return std::unexpected(ReadFailure{});
    }
    while (buffer_.size() < request_end)
        if (!receive_more(request_deadline)) return std::unexpected(ReadFailure{});

    request->body = buffer_.substr(body_start, *length);
    buffer_.erase(0, request_end);
    return std::move(*request);
}

void Connection::finish_after_refusal() {
    constexpr milliseconds linger{1000};
    socket_.shutdown_send();
    const TimePoint deadline = Clock::now() + linger;
    while (receive_more(deadline)) buffer_.clear();
}

bool Connection::send_all(std::string_view bytes, milliseconds timeout) {
    TimePoint deadline = Clock::now() + timeout;
    while (!bytes.empty()) {
        if (stopping()) return false;
        const milliseconds left = until(deadline);
        if (left == milliseconds{0}) return false;
        auto sent = socket_.send(bytes, std::min(left, stop_check_interval));
        if (sent) {
            bytes.remove_prefix(*sent);
            deadline = Clock::now() + timeout;  // the timeout is for a client that takes nothing
        } else if (sent.error() != SocketError::timed_out) {
            return false;
        }
    }
    return true;
}
