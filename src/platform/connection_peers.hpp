// Who is at the other end of an accepted connection: where it comes from and, for one over
// loopback, whether the program there runs as the same user as this one.
#pragma once
#include <memory>
#include <optional>

#include "platform/socket.hpp"

class ConnectionPeers {
public:
    virtual ~ConnectionPeers() = default;
    // None when the system can't say (the peer has already gone, say).
    virtual std::optional<PeerAddress> address(const Socket& connection) = 0;
    // Whether the socket at the other end of a loopback connection belongs to the user this
    // program runs as: on Linux its owner in the kernel's TCP table, on Windows the user of
    // the process that owns it in the system's TCP table. False when the system can't tell.
    virtual bool is_own_user(const Socket& connection) = 0;
};

// The system's answers.
std::shared_ptr<ConnectionPeers> make_system_connection_peers();

// The system layer under them: whether the socket whose local end is `peer` and whose remote
// end is `ours`, both IPv4, belongs to the user this program runs as.
bool tcp_peer_is_own_user(const PeerAddress& peer, const PeerAddress& ours);
