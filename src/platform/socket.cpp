#include "platform/socket.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "base/try.hpp"
#include "platform/socket_calls.hpp"

namespace {

namespace calls = socket_calls;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

int poll_timeout(std::optional<milliseconds> timeout) {
    if (!timeout) return -1;
    return static_cast<int>(std::clamp<long long>(timeout->count(), 0, INT_MAX));
}

// Four decimal numbers from 0 to 255 joined by dots, without leading zeros, as the system's
// own reader takes them.
std::optional<std::array<uint8_t, 4>> dotted_ipv4(std::string_view text) {
    std::array<uint8_t, 4> octets{};
    for (std::size_t part = 0; part < octets.size(); ++part) {
        if (part > 0) {
            if (!text.starts_with('.')) return std::nullopt;
            text.remove_prefix(1);
        }
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const auto digits = static_cast<std::size_t>(end - text.data());
        if (error != std::errc{} || digits == 0 || digits > 3 || value > 255 || (digits > 1 && text[0] == '0'))
            return std::nullopt;
        octets[part] = static_cast<uint8_t>(value);
        text.remove_prefix(digits);
    }
    if (!text.empty()) return std::nullopt;
    return octets;
}

std::expected<PeerAddress, std::string> ipv4_address(const std::string& ipv4, uint16_t port) {
    const auto octets = dotted_ipv4(ipv4);
    if (!octets) return std::unexpected("\"" + ipv4 + "\" is not an IPv4 address.");
    PeerAddress address{.family = PeerAddress::Family::ipv4, .port = port};
    std::ranges::copy(*octets, address.bytes.begin());
    return address;
}

std::string endpoint(const std::string& ipv4, uint16_t port) { return ipv4 + ":" + std::to_string(port); }

std::string reason(const calls::Failure& failure) {
    if (failure.fault == calls::Fault::address_in_use) return "the port is in use";
    return "system error " + std::to_string(failure.code);
}

std::string could_not_open(const calls::Failure& failure) { return "Couldn't open a socket (" + reason(failure) + ")."; }

// What a failed receive or send tells the caller.
SocketError error_of(const calls::Failure& failure) {
    if (failure.fault == calls::Fault::would_block) return SocketError::timed_out;
    if (failure.fault == calls::Fault::reset) return SocketError::closed;
    return SocketError::failed;
}

}  // namespace

Socket::~Socket() { close(); }

Socket::Socket(Socket&& other) noexcept : handle_(std::exchange(other.handle_, none)) {}

Socket& Socket::operator=(Socket&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, none);
    }
    return *this;
}

std::expected<Socket, std::string> Socket::listen(const std::string& ipv4, uint16_t port, const ListenOptions& options) {
    const PeerAddress address = TRY(ipv4_address(ipv4, port));
    auto opened = calls::open(false);
    if (!opened) return std::unexpected(could_not_open(opened.error()));
    Socket owned(*opened);
    calls::set_listener_options(*opened, options);
    auto bound = calls::bind(*opened, address);
    if (bound) bound = calls::listen(*opened, options.backlog);
    if (!bound)
        return std::unexpected("Couldn't listen on " + endpoint(ipv4, port) + " (" + reason(bound.error()) + ").");
    return owned;
}

std::expected<Socket, std::string> Socket::connect(const std::string& ipv4, uint16_t port, milliseconds timeout) {
    const PeerAddress address = TRY(ipv4_address(ipv4, port));
    const auto deadline = Clock::now() + timeout;
    auto opened = calls::open(false);
    if (!opened) return std::unexpected(could_not_open(opened.error()));
    Socket owned(*opened);
    const std::string failed = "Couldn't connect to " + endpoint(ipv4, port);
    if (auto connected = calls::connect(*opened, address); !connected) {
        const calls::Fault fault = connected.error().fault;
        if (fault != calls::Fault::would_block && fault != calls::Fault::in_progress)
            return std::unexpected(failed + " (" + reason(connected.error()) + ").");
        if (owned.wait(true, deadline, nullptr)) return std::unexpected(failed + " in time.");
        if (auto outcome = calls::connect_outcome(*opened)) return std::unexpected(failed + " (" + reason(*outcome) + ").");
    }
    calls::set_no_delay(*opened);
    return owned;
}

std::optional<SocketError> Socket::wait(bool sending, Clock::time_point deadline, const WakeSignal* wake) const {
    for (;;) {
        const auto left = std::max(milliseconds{0}, std::chrono::ceil<milliseconds>(deadline - Clock::now()));
        calls::PollEntry entries[2] = {{.socket = handle_, .sending = sending}};
        if (wake) entries[1] = {.socket = wake->watched().handle_};
        if (!calls::poll(std::span(entries, wake ? 2 : 1), poll_timeout(left))) return SocketError::failed;
        if (wake && entries[1].ready) return SocketError::woken;
        // An error or hang-up is "ready" too: the next call on the socket reports it.
        if (entries[0].ready) return std::nullopt;
        if (left == milliseconds{0}) return SocketError::timed_out;
    }
}

std::expected<Socket, SocketError> Socket::accept(milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (auto stop = wait(false, deadline, nullptr)) return std::unexpected(*stop);
        auto taken = accept_waiting();
        // A connection that was reset before we took it leaves nothing to accept; wait on.
        if (taken || taken.error() != SocketError::timed_out) return taken;
    }
}

std::expected<Socket, SocketError> Socket::accept_waiting() {
    auto accepted = calls::accept(handle_);
    if (!accepted)
        return std::unexpected(accepted.error().fault == calls::Fault::would_block ? SocketError::timed_out
                                                                                  : SocketError::failed);
    calls::set_no_delay(*accepted);
    return Socket(*accepted);
}

std::expected<std::size_t, SocketError> Socket::receive(char* into, std::size_t capacity, milliseconds timeout,
                                                        const WakeSignal* wake) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (auto stop = wait(false, deadline, wake)) return std::unexpected(*stop);
        auto got = calls::receive(handle_, into, capacity);
        if (got && *got > 0) return *got;
        if (got) return std::unexpected(SocketError::closed);
        if (const SocketError error = error_of(got.error()); error != SocketError::timed_out)
            return std::unexpected(error);
    }
}

std::expected<std::size_t, SocketError> Socket::send(std::string_view data, milliseconds timeout,
                                                     const WakeSignal* wake) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (auto stop = wait(true, deadline, wake)) return std::unexpected(*stop);
        auto sent = calls::send(handle_, data);
        if (sent) return *sent;
        if (const SocketError error = error_of(sent.error()); error != SocketError::timed_out)
            return std::unexpected(error);
    }
}

bool Socket::wait_for_any(std::span<SocketWatch> watches, std::optional<milliseconds> timeout) {
    std::vector<calls::PollEntry> entries(watches.size());
    for (std::size_t i = 0; i < watches.size(); ++i)
        entries[i] = {.socket = watches[i].socket->handle_, .sending = watches[i].sending};
    const bool waited = calls::poll(entries, poll_timeout(timeout));
    for (std::size_t i = 0; i < watches.size(); ++i) watches[i].ready = waited && entries[i].ready;
    return waited;
}

void Socket::shutdown_send() { calls::shutdown_send(handle_); }

std::expected<Socket, std::string> Socket::datagram(const std::string& ipv4, uint16_t port) {
    const PeerAddress address = TRY(ipv4_address(ipv4, port));
    auto opened = calls::open(true);
    if (!opened) return std::unexpected(could_not_open(opened.error()));
    Socket owned(*opened);
    if (auto bound = calls::bind(*opened, address); !bound)
        return std::unexpected("Couldn't bind " + endpoint(ipv4, port) + " (" + reason(bound.error()) + ").");
    return owned;
}

bool Socket::set_datagram_peer(const std::string& ipv4, uint16_t port) {
    auto address = ipv4_address(ipv4, port);
    return address && handle_ != none && calls::connect(handle_, *address).has_value();
}

uint16_t Socket::local_port() const {
    const auto local = local_address();
    return local && local->family == PeerAddress::Family::ipv4 ? local->port : 0;
}

std::optional<std::string> Socket::local_ipv4() const {
    const auto local = local_address();
    if (!local || local->family != PeerAddress::Family::ipv4) return std::nullopt;
    const auto& octets = local->bytes;
    return std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." + std::to_string(octets[2]) + "." +
           std::to_string(octets[3]);
}

std::optional<PeerAddress> Socket::peer_address() const {
    if (handle_ == none) return std::nullopt;
    return calls::end_of(handle_, true);
}

std::optional<PeerAddress> Socket::local_address() const {
    if (handle_ == none) return std::nullopt;
    return calls::end_of(handle_, false);
}

bool Socket::is_open() const { return handle_ != none; }

void Socket::close() {
    if (handle_ != none) calls::close(std::exchange(handle_, none));
}

std::expected<std::pair<Socket, Socket>, std::string> Socket::connected_pair() {
    auto pair = calls::pair();
    if (pair) return std::pair{Socket(pair->first), Socket(pair->second)};
    if (pair.error().fault != calls::Fault::unsupported) return std::unexpected(reason(pair.error()));
    // Without socket pairs: a connection to a listener of our own on loopback, taken only
    // when it is the one we made.
    constexpr milliseconds patience{5000};
    Socket listener = TRY(Socket::listen("127.0.0.1", 0));
    Socket writer = TRY(Socket::connect("127.0.0.1", listener.local_port(), patience));
    const auto mine = writer.local_address();
    const auto deadline = Clock::now() + patience;
    for (;;) {
        auto reader = listener.accept(std::chrono::ceil<milliseconds>(deadline - Clock::now()));
        if (!reader) return std::unexpected("no connection came to the loopback listener");
        const auto peer = reader->peer_address();
        if (mine && peer && peer->port == mine->port && peer->bytes == mine->bytes)
            return std::pair{std::move(*reader), std::move(writer)};
    }
}

std::expected<WakeSignal, std::string> WakeSignal::create() {
    auto pair = Socket::connected_pair();
    if (!pair) return std::unexpected("Couldn't make the signal that wakes waiting sockets (" + pair.error() + ").");
    return WakeSignal(std::move(pair->first), std::move(pair->second));
}

void WakeSignal::raise() const {
    // A full pair is raised already.
    (void)socket_calls::send(writer_.handle_, "!");
}

void WakeSignal::lower() const {
    char drained[64];
    while (socket_calls::receive(reader_.handle_, drained, sizeof drained).value_or(0) > 0) {
    }
}
