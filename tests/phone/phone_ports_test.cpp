// The ports the phone remote listens on: the program's own ten, unless a simulated world gives
// it others.
#include <gtest/gtest.h>

#include "phone/phone_server.hpp"
#include "platform/sim/world/phone_ports_world.hpp"
#include "platform/world_text.hpp"

// Both ends belong to the range, so 47820 to 47829 makes ten ports.
TEST(PhonePorts, TheProgramKeepsItsOwnTen) {
    EXPECT_EQ(program_phone_ports, (PortRange{47820, 47829}));
}

TEST(PhonePortsWorld, GivesItsRangeOrNone) {
    // The result has two layers: the outer one says whether the world could be read, the inner one
    // whether it gave a range. A world with other members but no "phonePorts" reads well and gives
    // none.
    const auto left_out = read_world_text(R"({"network": null})", read_phone_ports_world);
    ASSERT_TRUE(left_out);
    EXPECT_EQ(*left_out, std::nullopt);
    struct Case {
        const char* world;
        PortRange want;
    };
    // Equal ends make a range of one port, here at the highest port number there is.
    const Case cases[] = {
        {R"({"phonePorts": {"first": 30000, "last": 30009}})", {30000, 30009}},
        {R"({"phonePorts": {"first": 65535, "last": 65535}})", {65535, 65535}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        const auto read = read_world_text(c.world, read_phone_ports_world);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(*read, c.want);
    }
}

TEST(PhonePortsWorld, SaysWhatIsWrong) {
    struct Case {
        const char* world;
        const char* fault;
    };
    // The lowest "last" allowed is the "first" already read, so a reversed pair is reported
    // against "last": with 30009 first, the sentence asks for 30009 to 65535. A null is a wrong
    // type here, not a member left out.
    const Case cases[] = {
        {R"({"phonePorts": [30000, 30009]})", "phonePorts: needs an object"},
        {R"({"phonePorts": null})", "phonePorts: needs an object"},
        {R"({"phonePorts": {"first": 30000}})", "phonePorts: needs a \"last\""},
        {R"({"phonePorts": {"last": 30000}})", "phonePorts: needs a \"first\""},
        {R"({"phonePorts": {"first": 1, "last": 2, "count": 2}})", "phonePorts: has no member \"count\""},
        {R"({"phonePorts": {"first": 0, "last": 9}})", "phonePorts.first: needs a whole number from 1 to 65535"},
        {R"({"phonePorts": {"first": 30000, "last": 65536}})", "phonePorts.last: needs a whole number from 30000 to 65535"},
        {R"({"phonePorts": {"first": 30009, "last": 30000}})", "phonePorts.last: needs a whole number from 30009 to 65535"},
        {R"({"phonePorts": {"first": "30000", "last": 30009}})", "phonePorts.first: needs a whole number from 1 to 65535"},
    };
    for (const auto& c : cases) {
        const auto read = read_world_text(c.world, read_phone_ports_world);
        // The error is there to compare only when the read failed, so a success has to end the
        // test here.
        ASSERT_FALSE(read) << c.world;
        EXPECT_EQ(read.error(), c.fault) << c.world;
    }
}
