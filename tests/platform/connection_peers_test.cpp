// The system's view of a connection's peer, on a loopback connection of this very program.
#include "platform/connection_peers.hpp"

#include <gtest/gtest.h>

TEST(SystemConnectionPeers, AConnectionOfThisProgramComesFromItsOwnUser) {
    using namespace std::chrono_literals;
    auto listener = Socket::listen("127.0.0.1", 0);
    ASSERT_TRUE(listener) << listener.error();
    auto client = Socket::connect("127.0.0.1", listener->local_port(), 5s);
    ASSERT_TRUE(client) << client.error();
    auto accepted = listener->accept(5s);
    ASSERT_TRUE(accepted);

    const auto peers = make_system_connection_peers();
    EXPECT_TRUE(peers->is_own_user(*accepted));
    const auto peer = peers->address(*accepted);
    ASSERT_TRUE(peer);
    EXPECT_EQ(peer->family, PeerAddress::Family::ipv4);
    EXPECT_EQ((std::array<uint8_t, 4>{peer->bytes[0], peer->bytes[1], peer->bytes[2], peer->bytes[3]}),
              (std::array<uint8_t, 4>{127, 0, 0, 1}));
    EXPECT_EQ(peer->port, client->local_port());
    // A socket that is no connection has no peer to belong to anyone.
    EXPECT_FALSE(peers->is_own_user(*listener));
}
