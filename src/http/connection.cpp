/*
 * Turns the bytes of a socket into whole requests and sends answers back. read_request has
 * read_head gather bytes until find_head sees the blank line, then parses the head, waits for the
 * body and cuts the finished request off the front of the buffer; what is left there belongs to
 * the next one. The progress of a half-read head is kept in members, so read_request can return
 * with nothing and be called again. A failure leaves that progress as it is, so no further request
 * is to be read after one.
 */
#include "http/connection.hpp"

#include <algorithm>
#include <array>

#include "base/try.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::size_t receive_chunk = 16 * 1024;
constexpr std::string_view head_end = "\r\n\r\n";

// Rounded up, so that the last part of a millisecond still counts as time left: 0.4 ms gives 1,
// and 0 comes only once the deadline is reached.
milliseconds until(Clock::time_point deadline) {
    return std::max(milliseconds{0}, std::chrono::ceil<milliseconds>(deadline - Clock::now()));
}

bool expects_continue(const Request& request) {
    auto expect = request.header("expect");
    return expect && has_token(*expect, "100-continue");
}

}  // namespace

bool Connection::receive_more(TimePoint deadline) {
    const milliseconds left = until(deadline);
    if (left == milliseconds{0}) return false;
    const std::size_t had = buffer_.size();
    buffer_.resize(had + receive_chunk);
    auto got = socket_.receive(buffer_.data() + had, receive_chunk, left, &stop_);
    buffer_.resize(had + got.value_or(0));
    return got.has_value();
}

// Blank lines before a request line are allowed: some clients end a body with one.
void Connection::drop_blank_lines() {
    std::size_t blank = 0;
    while (buffer_.compare(blank, 2, "\r\n") == 0) blank += 2;
    buffer_.erase(0, blank);
}

bool Connection::next_request_started() {
    drop_blank_lines();
    return !buffer_.empty();
}

std::expected<std::optional<std::size_t>, ReadFailure> Connection::find_head(const RequestLimits& limits) {
    constexpr int bad_request = 400;
    constexpr int uri_too_long = 414;
    constexpr int headers_too_large = 431;
    // A CR that came alone leaves head_checked_ at 0, so the blank line it begins is still dropped
    // here once its LF has arrived.
    if (head_checked_ == 0) drop_blank_lines();
    // Line ends are checked as they come, so that a client whose lines end in a bare LF,
    // which never ends a head, hears at once what is wrong instead of waiting for the timeout.
    for (; head_checked_ < buffer_.size(); ++head_checked_) {
        const std::size_t at = head_checked_;
        const char c = buffer_[at];
        if (c == '\n') {
            if (at == 0 || buffer_[at - 1] != '\r') return std::unexpected(ReadFailure{bad_request});
            // For "GET / HTTP/1.1" and its blank line the last LF is at 17, so the head ends at
            // 14.
            if (at >= 3 && buffer_.compare(at - 3, head_end.size(), head_end) == 0) return at - 3;
        } else if (c == '\r' && at + 1 < buffer_.size() && buffer_[at + 1] != '\n') {
            return std::unexpected(ReadFailure{bad_request});
        } else if (c == '\r' && at + 1 == buffer_.size()) {
            break;  // its LF may be on the way
        }
    }
    if (buffer_.size() > limits.max_line && buffer_.find("\r\n") == std::string::npos)
        return std::unexpected(ReadFailure{uri_too_long});
    // No end among this many bytes means that the head is too long, whatever follows; with the
    // default limits that is beyond 32768 + 4 bytes. A whole head over the limit returns from the
    // loop and is refused by parse_request_head.
    if (buffer_.size() > limits.max_head + head_end.size()) return std::unexpected(ReadFailure{headers_too_large});
    return std::nullopt;
}

std::expected<std::optional<std::size_t>, ReadFailure> Connection::read_head(const RequestLimits& limits,
                                                                            const ConnectionTimeouts& timeouts) {
    for (;;) {
        const std::optional<std::size_t> end = TRY(find_head(limits));
        if (end) return end;
        if (!buffer_.empty() && !head_began_) {
            head_began_ = Clock::now();
            head_deadline_ = *head_began_ + timeouts.head;
        }
        // A client that keeps sending without ever ending its head is ready every time it
        // is looked at: the deadline holds for it all the same.
        if (head_deadline_ && Clock::now() >= *head_deadline_) return std::unexpected(ReadFailure{});
        const std::size_t had = buffer_.size();
        buffer_.resize(had + receive_chunk);
        auto got = socket_.receive(buffer_.data() + had, receive_chunk, milliseconds{0}, &stop_);
        buffer_.resize(had + got.value_or(0));
        if (!got) {
            if (got.error() == SocketError::timed_out) return std::nullopt;  // the rest is on its way
            return std::unexpected(ReadFailure{});
        }
        received_any_ = true;
    }
}

std::expected<std::optional<Request>, ReadFailure> Connection::read_request(const RequestLimits& limits,
                                                                          const ConnectionTimeouts& timeouts) {
    constexpr int expectation_failed = 417;
    const std::optional<std::size_t> end = TRY(read_head(limits, timeouts));
    if (!end) return std::nullopt;
    // head_began_ is unset when the first bytes to come already held the whole head; the time then
    // runs from now.
    const TimePoint deadline = head_began_.value_or(Clock::now()) + timeouts.request;
    auto request = parse_request_head(std::string_view(buffer_).substr(0, *end), limits);
    if (!request) return std::unexpected(ReadFailure{request.error()});
    auto length = body_length(*request, limits);
    if (!length) return std::unexpected(ReadFailure{length.error()});

    // With the head ending at 14 and a length of 5, the body is bytes 18 to 22 and the next
    // request starts at 23.
    const std::size_t body_start = *end + head_end.size();
    const std::size_t request_end = body_start + *length;
    if (request->header("expect")) {
        if (!expects_continue(*request)) return std::unexpected(ReadFailure{expectation_failed});
        // The client holds its body back until it hears that it is wanted.
        if (buffer_.size() < request_end && !send_all("HTTP/1.1 100 Continue\r\n\r\n", timeouts.send))
            return std::unexpected(ReadFailure{});
    }
    while (buffer_.size() < request_end)
        if (!receive_more(deadline)) return std::unexpected(ReadFailure{});

    request->body = buffer_.substr(body_start, *length);
    buffer_.erase(0, request_end);
    // The next head starts at the front of the buffer: a count left over from this one would skip
    // its first bytes unchecked and keep the blank lines before it.
    head_checked_ = 0;
    head_began_.reset();
    head_deadline_.reset();
    finished_a_request_ = true;
    return std::move(*request);
}

void Connection::finish_after_refusal() {
    constexpr milliseconds linger{1000};
    socket_.shutdown_send();
    // One deadline for the whole drain, so a client that keeps sending cannot hold the connection
    // longer.
    const TimePoint deadline = Clock::now() + linger;
    while (receive_more(deadline)) buffer_.clear();
}

bool Connection::send_all(std::string_view bytes, milliseconds timeout) {
    while (!bytes.empty()) {
        // The timeout is for a client that takes nothing, so it starts again after each piece.
        auto sent = socket_.send(bytes, timeout, &stop_);
        if (!sent) return false;
        bytes.remove_prefix(*sent);
    }
    return true;
}

StreamWait Connection::wait_while_sending(const WakeSignal& wake, milliseconds timeout) {
    const TimePoint deadline = Clock::now() + timeout;
    for (;;) {
        std::array<SocketWatch, 3> watches{
            {{.socket = &stop_.watched()}, {.socket = &socket_}, {.socket = &wake.watched()}}};
        if (!Socket::wait_for_any(watches, until(deadline))) return StreamWait::gone;
        if (watches[0].ready) return StreamWait::gone;
        // What came has to be taken out, or the socket would stay ready and the loop would spin.
        // Finding nothing after all is no sign that the client left.
        if (watches[1].ready) {
            std::array<char, 512> dropped;
            auto got = socket_.receive(dropped.data(), dropped.size(), milliseconds{0});
            if (!got && got.error() != SocketError::timed_out) return StreamWait::gone;
        }
        if (watches[2].ready) return StreamWait::woken;
        // Checked even when the client's bytes ended the wait, so that they cannot stretch the
        // timeout.
        if (Clock::now() >= deadline) return StreamWait::timed_out;
    }
}
