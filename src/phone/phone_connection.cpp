#include "phone/phone_connection.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "base/text.hpp"
#include "http/url.hpp"
#include "phone/phone_peer.hpp"
#include "phone/phone_request.hpp"
#include "platform/spawn_thread.hpp"

namespace {

using SteadyClock = std::chrono::steady_clock;

// One connection's socket with its waits bounded by the per-call timeout and by the
// connection's deadline, whichever comes first.
class PhoneConnection {
public:
    PhoneConnection(Socket socket, SteadyClock::time_point deadline) : socket_(std::move(socket)), deadline_(deadline) {}

    // Appends what one receive brings, up to one chunk; false when nothing came: the peer
    // closed, the receive failed, or the time ran out.
    bool receive_into(std::string& buffer) {
        const std::size_t held = buffer.size();
        buffer.resize(held + phone_receive_chunk);
        const auto received = socket_.receive(buffer.data() + held, phone_receive_chunk, wait_left());
        buffer.resize(held + received.value_or(0));
        return received.has_value();
    }

    // The head and the body as two writes; the body goes even when the head did not.
    void write(const HttpResponse& response) {
        write_all(http_response_head(response));
        write_all(response.body);
    }

private:
    std::chrono::milliseconds wait_left() const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - SteadyClock::now());
        return std::clamp(left, std::chrono::milliseconds(0), phone_io_timeout);
    }

    void write_all(std::string_view bytes) {
        while (!bytes.empty()) {
            const auto sent = socket_.send(bytes, wait_left());
            if (!sent || *sent == 0) return;
            bytes.remove_prefix(*sent);
        }
    }

    Socket socket_;
    const SteadyClock::time_point deadline_;
};

struct CompleteHead {
    std::size_t end;  // where its CR LF CR LF starts
    PhoneHead head;
};

// The head once the buffer holds one that parses. The first CR LF CR LF ends it, so a head
// that does not parse stays incomplete whatever follows.
std::optional<CompleteHead> complete_head(const std::string& buffer) {
    const std::size_t end = buffer.find("\r\n\r\n");
    if (end == std::string::npos) return std::nullopt;
    auto head = parse_phone_head(std::string_view(buffer).substr(0, end));
    if (!head) return std::nullopt;
    return CompleteHead{end, std::move(*head)};
}

HttpResponse too_large() { return json_error_response(413, "too large"); }

// The connections being served, counted whole and by the address of their peer.
class PhoneSeats {
public:
    // A seat for a connection from `peer`; false when every seat is taken, or when that peer
    // holds its share already.
    bool take(const PeerAddress& peer) {
        std::lock_guard lock(mutex_);
        const auto held = by_peer_.find(key(peer));
        if (taken_ >= phone_connection_cap || (held != by_peer_.end() && held->second >= phone_connections_per_peer))
            return false;
        ++by_peer_[key(peer)];
        ++taken_;
        return true;
    }
    void give_back(const PeerAddress& peer) {
        std::lock_guard lock(mutex_);
        --taken_;
        if (--by_peer_[key(peer)] == 0) by_peer_.erase(key(peer));
    }

private:
    using Key = std::pair<PeerAddress::Family, std::array<uint8_t, 16>>;
    static Key key(const PeerAddress& peer) { return {peer.family, peer.bytes}; }

    std::mutex mutex_;
    int taken_ = 0;
    std::map<Key, int> by_peer_;  // none at 0
};

// Holds a connection's seat from its start to its end.
class ServedConnection {
public:
    ServedConnection(std::shared_ptr<PhoneSeats> seats, const PeerAddress& peer)
        : seats_(std::move(seats)), peer_(peer) {}
    ~ServedConnection() { seats_->give_back(peer_); }
    ServedConnection(const ServedConnection&) = delete;
    ServedConnection& operator=(const ServedConnection&) = delete;

private:
    std::shared_ptr<PhoneSeats> seats_;
    const PeerAddress peer_;
};

void start_connection_thread(Socket socket, const std::string& token, const PhoneRouter& router,
                             std::shared_ptr<ServedConnection> served) {
    const auto deadline = SteadyClock::now() + phone_connection_deadline;
    auto connection = std::make_shared<Socket>(std::move(socket));
    // Dropped with everything it holds when the thread can't start: the socket closes unanswered.
    (void)spawn_thread("phone-req", helper_thread_stack, [connection, token, router, served, deadline] {
        serve_phone_connection(std::move(*connection), token, router, deadline);
    });
}

}  // namespace

void run_phone_accept_loop(Socket listener, std::shared_ptr<const std::atomic<bool>> stop, std::string token,
                           PhoneRouter router, std::shared_ptr<ConnectionPeers> peers) {
    const auto seats = std::make_shared<PhoneSeats>();
    while (!stop->load()) {
        auto accepted = listener.accept_waiting();
        if (!accepted) {
            std::this_thread::sleep_for(phone_accept_pause);
            continue;
        }
        // The peer is checked here, before a thread is spent on it.
        const auto peer = peers->address(*accepted);
        if (peer && peer->family == PeerAddress::Family::other) {
            accepted->close();
            std::this_thread::sleep_for(phone_accept_pause);
            continue;
        }
        if (!peer || !phone_peer_allowed(*peer) || !seats->take(*peer)) continue;
        start_connection_thread(std::move(*accepted), token, router, std::make_shared<ServedConnection>(seats, *peer));
    }
}

void serve_phone_connection(Socket socket, std::string_view token, const PhoneRouter& router,
                            SteadyClock::time_point deadline) {
    PhoneConnection connection(std::move(socket), deadline);
    std::string buffer;
    buffer.reserve(phone_receive_chunk);
    std::optional<CompleteHead> complete;
    while (!complete) {
        if (!connection.receive_into(buffer)) return;
        complete = complete_head(buffer);
        if (!complete && buffer.size() > phone_size_limit) return connection.write(too_large());
    }
    const uint64_t length = phone_content_length(complete->head);
    if (length > phone_size_limit) return connection.write(too_large());

    const std::size_t body_start = complete->end + 4;
    const std::size_t body_end = body_start + static_cast<std::size_t>(length);
    // A body cut short by the peer or the clock goes to the router as far as it came.
    while (buffer.size() < body_end && connection.receive_into(buffer)) {
    }
    if (!carries_token(complete->head, token))
        return connection.write({403, "text/plain", std::string(phone_token_refusal)});

    const PhoneRequest request{
        .method = std::move(complete->head.method),
        .path = std::string(split_target(complete->head.target).path),
        .body = replace_invalid_utf8(std::string_view(buffer).substr(body_start, std::min(body_end, buffer.size()) - body_start)),
    };
    connection.write((*router)(request));
}
