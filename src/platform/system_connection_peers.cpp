#include "platform/connection_peers.hpp"

namespace {

class SystemConnectionPeers : public ConnectionPeers {
public:
    std::optional<PeerAddress> address(const Socket& connection) override { return connection.peer_address(); }

    bool is_own_user(const Socket& connection) override {
        const auto peer = connection.peer_address();
        const auto ours = connection.local_address();
        return peer && ours && peer->family == PeerAddress::Family::ipv4 &&
               ours->family == PeerAddress::Family::ipv4 && tcp_peer_is_own_user(*peer, *ours);
    }
};

}  // namespace

std::shared_ptr<ConnectionPeers> make_system_connection_peers() { return std::make_shared<SystemConnectionPeers>(); }
