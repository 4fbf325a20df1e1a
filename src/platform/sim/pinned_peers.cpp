/*
 * Looks up a connection's peer port in two pinned tables; the mutex lets one thread pin while
 * another asks.
 */
#include "platform/sim/pinned_peers.hpp"

void PinnedPeers::pin_address(uint16_t peer_port, const PeerAddress& address) {
    std::lock_guard lock(mutex_);
    addresses_[peer_port] = address;
}

void PinnedPeers::pin_stranger(uint16_t peer_port) {
    std::lock_guard lock(mutex_);
    strangers_.insert(peer_port);
}

std::optional<PeerAddress> PinnedPeers::address(const Socket& connection) {
    auto peer = connection.peer_address();
    if (!peer) return peer;
    std::lock_guard lock(mutex_);
    const auto pinned = addresses_.find(peer->port);
    if (pinned == addresses_.end()) return peer;
    PeerAddress address = pinned->second;
    // Only the host side is replaced: the port stays the connection's own, whatever port was
    // pinned.
    address.port = peer->port;
    return address;
}

bool PinnedPeers::is_own_user(const Socket& connection) {
    const auto peer = connection.peer_address();
    std::lock_guard lock(mutex_);
    // A connection without a peer address counts as another user's.
    return peer && !strangers_.contains(peer->port);
}
