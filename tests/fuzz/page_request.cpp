// A byte stream to the page host's request reader, as a client's connection brings it: every
// request read from it, pipelined ones too, keeps the rules of the head, and its body is
// exactly as long as its head announced. The client reads the answers as they come, as a
// browser does; one that read none would hold the server at its send timeout.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>

#include "http/server.hpp"
#include "sent_connection.hpp"

namespace {

bool is_token_char(char c) {
    return c > ' ' && c < 0x7F && std::string_view("()<>@,;:\\\"/[]?={}").find(c) == std::string_view::npos;
}

void check_request(const Request& request, const HttpOptions& options) {
    fuzz_check(!request.method.empty(), "a request has a method");
    for (const char c : request.method) fuzz_check(is_token_char(c), "the method is a token");
    fuzz_check(!request.target.empty(), "a request has a target");
    fuzz_check(request.minor_version == 0 || request.minor_version == 1, "the version is HTTP/1.0 or HTTP/1.1");
    fuzz_check(request.headers.size() <= options.limits.max_headers, "no more headers than the limit");
    for (const auto& header : request.headers) {
        fuzz_check(!header.name.empty(), "a header has a name");
        for (const char c : header.name)
            fuzz_check(is_token_char(c) && !(c >= 'A' && c <= 'Z'), "a header name is a lower-case token");
        for (const char c : header.value) fuzz_check(c != '\r' && c != '\n', "a header value holds no line end");
    }
    const auto length = body_length(request, options.limits);
    fuzz_check(length.has_value() && *length == request.body.size(), "the body is as long as the head says");
}

// The clients' side: it reads every answer as it comes, until the server closes, on a thread
// of its own, as a browser does while the server is still answering.
class AnswerReader {
public:
    AnswerReader() { std::thread([this] { run(); }).detach(); }

    void take(Socket client) {
        const std::lock_guard lock(mutex_);
        clients_.push_back(std::move(client));
        arrived_.notify_one();
    }

private:
    [[noreturn]] void run() {
        for (;;) {
            std::unique_lock lock(mutex_);
            arrived_.wait(lock, [this] { return !clients_.empty(); });
            Socket client = std::move(clients_.front());
            clients_.pop_front();
            lock.unlock();
            char answers[16 * 1024];
            while (client.receive(answers, sizeof answers, std::chrono::seconds(5))) {
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Socket> clients_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const WakeSignal stop = [] {
        auto made = WakeSignal::create();
        fuzz_check(made.has_value(), "a wake signal");
        return std::move(*made);
    }();
    // Lives for the whole run.
    static AnswerReader* const client_reader = new AnswerReader();
    const HttpOptions options{};
    auto ends = connection_that_sent(std::string_view(reinterpret_cast<const char*>(data), size));
    client_reader->take(std::move(ends.client));
    Connection connection(std::move(ends.server), stop);
    (void)serve_http(
        connection,
        [&](const Request& request, Exchange& exchange) {
            check_request(request, options);
            exchange.respond({.status = 204});
        },
        options);
    return 0;
}
