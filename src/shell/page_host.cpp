#include "shell/page_host.hpp"

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>

#include "base/json.hpp"
#include "base/try.hpp"
#include "http/event_stream.hpp"
#include "http/json_body.hpp"
#include "http/url.hpp"
#include "shell/page_grant.hpp"
#include "shell/page_init_script.hpp"

using nlohmann::json;
using nlohmann::ordered_json;

// One open event stream, as its connection's thread serves it.
struct OpenStream {
    explicit OpenStream(WakeSignal signal) : wake(std::move(signal)) {}
    std::deque<std::string> messages;  // not yet sent
    bool ended = false;                // it gave way to a newer stream
    const WakeSignal wake;             // raised when a message is queued or the stream is ended
};

struct PageBridgeState {
    std::mutex mutex;
    std::condition_variable changed;  // a reply given, or the host closed
    bool closed = false;
    std::list<OpenStream*> streams;  // the longest open first
};

namespace {

constexpr std::string_view loopback = "127.0.0.1";
constexpr auto keep_alive_interval = std::chrono::seconds(15);

// The bridge's connections: the main window's and the crosshair's pages with their event
// streams and a browser's few parallel requests.
constexpr std::size_t max_connections = 32;
// Streams hold their connections for as long as they are open, so they have a bound of their
// own, well inside the cap: one for each window's page, with room for reloads. At the bound
// the longest open gives way, and every other connection stays free for commands.
constexpr std::size_t max_streams = 8;

Response bare(int status) { return {.status = status}; }

// Members keep the order they were given in: the commands' answers are written in the
// order their records declare, or sorted where the command sorts them itself.
Response json_answer(int status, const ordered_json& value) {
    return {.status = status,
            .headers = {{"Content-Type", "application/json"}, {"Cache-Control", "no-store"}},
            .body = compact_text(value)};
}

Response wrong_method(std::string_view allowed) {
    return {.status = 405, .headers = {{"Allow", std::string(allowed)}}, .body = {}};
}

std::expected<uint16_t, std::string> page_port(Environment& environment) {
    const std::optional<std::string> set = environment.env("BRIVEL_PAGE_PORT");
    if (!set) return 0;
    const std::string_view text(*set);
    uint16_t port = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc{} || end != text.data() + text.size() || port == 0)
        return std::unexpected("BRIVEL_PAGE_PORT must be a port number from 1 to 65535, not \"" + std::string(text) +
                               "\".");
    return port;
}

// The label a page request asks for; the crosshair window's page says so in its address.
std::string page_label(std::string_view query) {
    return query_value(query, "label") == "crosshair" ? "crosshair" : "main";
}

bool is_event_name(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '/' ||
               c == ':' || c == '_';
    });
}

// A command's outcome, as its connection thread waits for it; guarded by the bridge's mutex.
struct Outcome {
    enum class State { waiting, answered, dropped } state = State::waiting;
    std::expected<ordered_json, std::string> result;
};

// Held by the reply function and all its copies: the last copy to go answers for a reply
// that was never given, so that the page is not left waiting for ever.
class ReplyAnswer {
public:
    ReplyAnswer(std::shared_ptr<PageBridgeState> bridge, std::shared_ptr<Outcome> outcome)
        : bridge_(std::move(bridge)), outcome_(std::move(outcome)) {}
    ReplyAnswer(const ReplyAnswer&) = delete;
    ~ReplyAnswer() { settle(Outcome::State::dropped, {}); }

    void give(std::expected<ordered_json, std::string> result) { settle(Outcome::State::answered, std::move(result)); }

private:
    void settle(Outcome::State state, std::expected<ordered_json, std::string> result) {
        {
            std::lock_guard lock(bridge_->mutex);
            if (outcome_->state != Outcome::State::waiting) return;  // only the first answer counts
            outcome_->state = state;
            outcome_->result = std::move(result);
        }
        bridge_->changed.notify_all();
    }

    std::shared_ptr<PageBridgeState> bridge_;
    std::shared_ptr<Outcome> outcome_;
};

}  // namespace

PageHost::PageHost(std::string invoke_key, PageHostHandlers handlers, PageFiles files, uint16_t port)
    : key_(std::move(invoke_key)),
      handlers_(std::move(handlers)),
      files_(files),
      port_(port),
      authority_(std::string(loopback) + ":" + std::to_string(port)),
      origin_("http://" + authority_),
      bridge_(std::make_shared<PageBridgeState>()) {}

std::expected<std::unique_ptr<PageHost>, std::string> PageHost::start(std::string invoke_key,
                                                                      PageHostHandlers handlers,
                                                                      Environment& environment, PageFiles files,
                                                                      std::shared_ptr<ConnectionPeers> peers) {
    if (invoke_key.empty()) return std::unexpected(std::string("The page bridge has no invoke key."));
    const uint16_t port = TRY(page_port(environment));
    Socket listener = TRY(Socket::listen(std::string(loopback), port));

    std::unique_ptr<PageHost> host(
        new PageHost(std::move(invoke_key), std::move(handlers), files, listener.local_port()));
    RequestHandler handler = [h = host.get()](const Request& request, Exchange& exchange) {
        h->handle(request, exchange);
    };
    const HttpOptions options{};
    host->server_ = TRY(TcpServer::start(
        std::move(listener),
        [handler, options, peers = std::move(peers)](Connection& connection) {
            // The key in the page keeps out web pages, not the programs of the PC's other
            // users, who could read it from the page: those are turned away before anything
            // of theirs is read.
            if (!connection.has_received() && !peers->is_own_user(connection.socket())) {
                refuse_connection(connection, 403, options.timeouts.send);
                return false;
            }
            return serve_http(connection, handler, options);
        },
        TcpServerOptions{.name = "page-host", .max_connections = max_connections}));
    return host;
}

PageHost::~PageHost() { stop(); }

uint16_t PageHost::port() const { return port_; }

std::string PageHost::address() const { return origin_ + "/"; }

std::string PageHost::page_address(std::string_view label) const {
    return label == "crosshair" ? address() + "?label=crosshair" : address();
}

void PageHost::emit(std::string_view event, std::string_view payload_json) {
    if (!is_event_name(event)) return;
    const std::string message = event_stream_message(event, payload_json);
    std::lock_guard lock(bridge_->mutex);
    for (OpenStream* stream : bridge_->streams) {
        stream->messages.push_back(message);
        stream->wake.raise();
    }
}

void PageHost::stop() {
    {
        std::lock_guard lock(bridge_->mutex);
        bridge_->closed = true;
    }
    bridge_->changed.notify_all();
    if (server_) server_->stop();
}

void PageHost::handle(const Request& request, Exchange& exchange) {
    // With two Host or two Origin lines it is open which one counts, and a proxy or check
    // in between may read the other: such a request is refused whole.
    if (request.header_count("host") > 1 || request.header_count("origin") > 1) {
        exchange.respond(bare(400));
        return;
    }
    // A page on another site that resolves its own name to 127.0.0.1 still sends its own
    // name: answering only our address keeps such pages out.
    if (request.header("host") != authority_) {
        exchange.respond(bare(403));
        return;
    }
    const Target target = split_target(request.target);
    if (!target.path.starts_with("/ipc/")) {
        exchange.respond(page(request, target.path, target.query));
        return;
    }
    // Browsers send Origin with every cross-site request, and with the page's own POSTs.
    if (auto origin = request.header("origin"); origin && *origin != origin_) {
        exchange.respond(bare(403));
        return;
    }
    const std::string_view route = target.path.substr(5);
    if (route == "events") {
        if (request.method != "GET") exchange.respond(wrong_method("GET"));
        else serve_events(exchange, target.query);
    } else if (route.starts_with("window/") && route.size() > 7 && route.find('/', 7) == std::string_view::npos) {
        exchange.respond(request.method == "POST" ? window_action(request, std::string(route.substr(7)))
                                                  : wrong_method("POST"));
    } else if (auto command = percent_decode(route);
               command && !command->empty() && route.find('/') == std::string_view::npos) {
        if (request.method != "POST") exchange.respond(wrong_method("POST"));
        else serve_command(request, exchange, std::move(*command));
    } else {
        exchange.respond(bare(404));
    }
}

Response PageHost::page(const Request& request, std::string_view path, std::string_view query) const {
    if (request.method != "GET") return wrong_method("GET");
    const PageFile* file = resolve_page_file(files_, path);
    if (file == nullptr) return bare(404);
    // No other site may show the pages inside its own (where it could lure clicks onto
    // them), and a browser takes each file as the type it is sent with.
    Response response{.status = 200,
                      .headers = {{"Content-Type", std::string(page_content_type(file->path))},
                                  {"Content-Security-Policy", "frame-ancestors 'none'"},
                                  {"X-Frame-Options", "DENY"},
                                  {"X-Content-Type-Options", "nosniff"}}};
    if (file->path == "/index.html") {
        // It carries the key, so it is never kept by the browser, nor made in advance.
        response.headers.push_back({"Cache-Control", "no-store"});
        response.body = with_init_script(file->plain, key_, page_label(query));
        return response;
    }
    response.headers.push_back({"Vary", "Accept-Encoding"});
    if (!file->brotli.empty() && accepts_encoding(request, "br")) {
        response.headers.push_back({"Content-Encoding", "br"});
        response.body = file->brotli;
    } else {
        response.body = file->plain;
    }
    return response;
}

bool PageHost::has_key_header(const Request& request) const {
    auto key = request.header("x-brivel-key");
    return key && same_key(*key, key_);
}

std::string PageHost::invoking_label(const Request& request) const {
    // A command request names no window; the page it came from does, in the address that
    // the browser sends along as the referrer.
    auto referer = request.header("referer");
    if (!referer || !referer->starts_with(address())) return "main";
    return page_label(split_target(referer->substr(origin_.size())).query);
}

void PageHost::serve_command(const Request& request, Exchange& exchange, std::string command) {
    if (!has_key_header(request)) {
        exchange.respond(bare(403));
        return;
    }
    // Whatever JSON value the body holds goes to the command, whose own rules say what an
    // argument that is not an object means; no body at all is null.
    std::expected<json, std::string> args = nullptr;
    if (!request.body.empty()) args = parse_json_body(request.body);
    if (!args) {
        exchange.respond(json_answer(400, args.error()));
        return;
    }

    auto outcome = std::make_shared<Outcome>();
    auto answer = std::make_shared<ReplyAnswer>(bridge_, outcome);
    handlers_.invoke(std::move(command), std::move(*args), invoking_label(request),
                     [answer = std::move(answer)](std::expected<ordered_json, std::string> result) {
                         answer->give(std::move(result));
                     });

    std::unique_lock lock(bridge_->mutex);
    bridge_->changed.wait(lock, [&] { return outcome->state != Outcome::State::waiting || bridge_->closed; });
    const Outcome settled = *outcome;
    lock.unlock();
    if (settled.state == Outcome::State::waiting) exchange.respond(bare(503));  // the host is closing
    else if (settled.state == Outcome::State::dropped) exchange.respond(bare(500));
    else if (settled.result) exchange.respond(json_answer(200, *settled.result));
    else exchange.respond(json_answer(400, settled.result.error()));
}

Response PageHost::window_action(const Request& request, std::string action) const {
    if (!has_key_header(request)) return bare(403);
    auto body = parse_json_body(request.body);
    if (!body) return json_answer(400, body.error());
    if (!body->is_object() || !body->contains("label") || !(*body)["label"].is_string())
        return json_answer(400, "The window action needs the window's label.");
    std::string label = (*body)["label"].get<std::string>();
    if (auto granted = check_window_action(label, action); !granted) return json_answer(400, granted.error());
    auto done = handlers_.window_action(std::move(label), std::move(action));
    return done ? json_answer(200, nullptr) : json_answer(400, done.error());
}

void PageHost::serve_events(Exchange& exchange, std::string_view query) {
    auto key = query_value(query, "key");
    if (!key || !same_key(*key, key_)) {
        exchange.respond(bare(403));
        return;
    }
    const std::string label = query_value(query, "label").value_or("");
    if (!window_is_granted(label)) {
        exchange.respond(json_answer(400, "The window \"" + label + "\" may not listen to events."));
        return;
    }

    auto wake = WakeSignal::create();
    if (!wake) {
        exchange.respond(bare(503));
        return;
    }
    OpenStream stream(std::move(*wake));
    {
        std::lock_guard lock(bridge_->mutex);
        if (bridge_->closed) {
            exchange.respond(bare(503));
            return;
        }
        if (bridge_->streams.size() >= max_streams) {
            OpenStream* oldest = bridge_->streams.front();
            bridge_->streams.pop_front();
            oldest->ended = true;
            oldest->wake.raise();
        }
        // Listed before the head goes out, so that no event emitted after the page has seen
        // the stream open is missed.
        bridge_->streams.push_back(&stream);
    }
    bool open = exchange.start_stream(200, {{"Content-Type", "text/event-stream"}, {"Cache-Control", "no-store"}});
    while (open) {
        // The client's socket is watched while the stream waits: one that has left ends the
        // stream at once, and gives its connection back.
        const StreamWait waited = exchange.wait(stream.wake, keep_alive_interval);
        if (waited == StreamWait::gone) break;
        // Lowered before the messages are taken, so that one queued after it wakes the next wait.
        stream.wake.lower();
        std::deque<std::string> ready;
        {
            std::lock_guard lock(bridge_->mutex);
            if (bridge_->closed || stream.ended) break;
            ready.swap(stream.messages);
        }
        if (waited == StreamWait::timed_out && ready.empty()) open = exchange.write(event_stream_keep_alive);
        for (const std::string& message : ready) open = open && exchange.write(message);
    }
    std::lock_guard lock(bridge_->mutex);
    bridge_->streams.remove(&stream);
}
