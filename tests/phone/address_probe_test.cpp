// Finding the computer's address on the local network: the system's probe over real
// sockets, and the address a simulated world pins.
#include "platform/address_probe.hpp"

#include <gtest/gtest.h>

#include "platform/sim/world/network_world.hpp"
#include "platform/world_text.hpp"

namespace {
std::string fault_of(const char* world) {
    const auto read = read_world_text(world, read_network_world);
    return read ? "" : read.error();
}
}  // namespace

TEST(SystemAddressProbe, TakesTheFirstTargetWithARoute) {
    const auto probe = make_system_address_probe();
    struct Case {
        std::vector<Ipv4Endpoint> targets;
        std::optional<std::string> want;
    };
    // Nothing is sent: a UDP socket's connect only chooses the route. Broadcast is refused
    // to a socket that has not asked for it, so it stands for a target without a route.
    const Case cases[] = {
        {{{"127.0.0.1", 80}}, "127.0.0.1"},
        {{{"127.0.0.1", 80}, {"255.255.255.255", 80}}, "127.0.0.1"},
        {{{"255.255.255.255", 80}, {"127.0.0.1", 80}}, "127.0.0.1"},
        {{{"255.255.255.255", 80}, {"255.255.255.255", 81}}, std::nullopt},
        {{{"not an address", 80}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(probe->local_address(c.targets), c.want);
}

TEST(NetworkWorld, PinsTheAddressOrLeavesTheProbeReal) {
    const std::vector<Ipv4Endpoint> anywhere{{"192.168.0.1", 80}};
    auto left_out = read_world_text(R"({"displays": []})", read_network_world);
    ASSERT_TRUE(left_out);
    EXPECT_EQ(*left_out, nullptr);

    auto offline = read_world_text(R"({"network": null})", read_network_world);
    ASSERT_TRUE(offline && *offline);
    EXPECT_EQ((*offline)->local_address(anywhere), std::nullopt);

    auto pinned = read_world_text(R"({"network": {"localAddress": "192.168.1.20"}})", read_network_world);
    ASSERT_TRUE(pinned && *pinned);
    EXPECT_EQ((*pinned)->local_address(anywhere), "192.168.1.20");
}

TEST(NetworkWorld, SaysWhatIsWrong) {
    struct Case {
        const char* world;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"network": 5})", "network: needs an object or null"},
        {R"({"network": {}})", "network: needs a \"localAddress\""},
        {R"({"network": {"localAddress": "1.2.3.4", "mask": 8}})", "network: has no member \"mask\""},
    };
    for (const auto& c : cases) EXPECT_EQ(fault_of(c.world), c.fault) << c.world;
    for (const char* bad : {"1.2.3", "1.2.3.4.5", "256.1.1.1", "a.b.c.d", "1.2.3.4 ", "0.0.0.0", "::1", "1..2.3", "1234.1.1.1"}) {
        const std::string world = std::string(R"({"network": {"localAddress": ")") + bad + "\"}}";
        EXPECT_EQ(fault_of(world.c_str()),
                  "network: \"localAddress\" needs a dotted IPv4 address other than 0.0.0.0")
            << bad;
    }
}
