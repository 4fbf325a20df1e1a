// Peers as a test pins them, each by the port of its end of the connection: the address it
// seems to come from, or a user other than the program's. A peer not pinned comes from where
// its socket says and runs as the program's own user.
#pragma once
#include <map>
#include <mutex>
#include <set>

#include "platform/connection_peers.hpp"

class PinnedPeers : public ConnectionPeers {
public:
    void pin_address(uint16_t peer_port, const PeerAddress& address);
    void pin_stranger(uint16_t peer_port);

    std::optional<PeerAddress> address(const Socket& connection) override;
    bool is_own_user(const Socket& connection) override;

private:
    std::mutex mutex_;
    std::map<uint16_t, PeerAddress> addresses_;
    std::set<uint16_t> strangers_;
};
