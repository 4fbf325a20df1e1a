// Switching the phone remote on and off, as the commands do, on ten ports that the test found
// free: one start at a time under the slot's lock, a log that never holds the token.
#include "phone/phone_server.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "phone/free_ports.hpp"
#include "phone/phone_client.hpp"
#include "phone/phone_qr.hpp"
#include "platform/sim/fixed_environment.hpp"
#include "platform/sim/manual_clock.hpp"
#include "platform/sim/memory_files.hpp"
#include "platform/sim/world/network_world.hpp"
#include "settings/log.hpp"

namespace {

// Drives start_phone_server and stop_phone_server over real loopback sockets, with the log's disk,
// clock and environment simulated. The fixture owns one PhoneSlot and a range of free ports. A
// test starts a server in that slot, reads the PhoneStatus that comes back, takes its link apart
// with parse_link and sends raw HTTP requests to the port it names. Because no test moves the
// log's clock, whole log texts can be compared with a fixed time stamp.
const std::string log_file = "/appdata/Brivel Hueloft/logs/brivel-hueloft.log";

// The router is a shared pointer, so a test that keeps its own copy can tell from use_count
// whether anything else still holds one.
PhoneRouter answering(std::string body) {
    return std::make_shared<const std::function<HttpResponse(const PhoneRequest&)>>(
        [body](const PhoneRequest&) { return HttpResponse{200, "text/plain", body}; });
}

struct Link {
    std::string address;
    uint16_t port = 0;
    std::string token;
};

// The pattern must match the whole link, so a longer token or a trailing character fails the test.
// A mismatch is recorded and gives port 0 and an empty token, and the test goes on with those.
Link parse_link(const std::string& url) {
    std::smatch match;
    EXPECT_TRUE(std::regex_match(url, match, std::regex(R"(http://([0-9.]+):(\d+)/\?t=([0-9a-f]{32}))"))) << url;
    if (match.empty()) return {};
    return {match[1], static_cast<uint16_t>(std::stoi(match[2])), match[3]};
}

// The check runs before the deadline is looked at, so it is tried at least once, and once more
// after the last sleep.
template <class Check> bool eventually(Check check, std::chrono::milliseconds patience = client_patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!check()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

struct PhoneLifecycle : testing::Test {
    std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
    // Pinned, so that the address in the link is known and doesn't depend on the machine's
    // network.
    PinnedAddressProbe loopback{"127.0.0.1"};
    std::shared_ptr<RandomSource> random = make_random_source();
    PhoneSlot slot;
    PortRange ports;

    void SetUp() override {
        // APPDATA places the log under the folder that log_file spells out, and the clock's time
        // is the one in on_line. Change either side only together with the other.
        install_log(files, std::make_shared<FixedEnvironment>(std::map<std::string, std::string>{{"APPDATA", "/appdata"}}, "/tmp"),
                    std::make_shared<ManualClock>(LocalTime{2026, 3, 7, 9, 5, 1}));
        const auto found = free_port_range();
        // A failure here skips the test's body, but TearDown still runs, with an empty slot to
        // stop.
        ASSERT_TRUE(found) << "no ten free ports in a row";
        ports = *found;
    }
    void TearDown() override {
        // Stopping a running server writes a log line, so the log is taken away only afterwards.
        stop_phone_server(slot);
        install_log(nullptr, nullptr, nullptr);
    }

    PhoneStatus start(PhoneRouter router = answering("hello")) {
        return start_phone_server(slot, std::move(router), loopback, *random, ports);
    }
    // A log file that was never written reads as empty, so comparing with "" also covers a log
    // that doesn't exist.
    std::string log() { return files->read_file(log_file).value_or(""); }
    std::string on_line(uint16_t port) { return "2026-03-07 09:05:01 phone control on, port " + std::to_string(port) + "\n"; }
};

}  // namespace

TEST_F(PhoneLifecycle, AStartListensOnTheFirstPortAndAnswersWithTheToken) {
    const PhoneStatus status = start();
    ASSERT_TRUE(status.on) << status.error.value_or("");
    // The lines below dereference the link, so the test has to end here without one.
    ASSERT_TRUE(status.url && status.qr);
    EXPECT_FALSE(status.error);
    const Link link = parse_link(*status.url);
    EXPECT_EQ(link.address, "127.0.0.1");
    EXPECT_EQ(link.port, ports.first);
    EXPECT_EQ(status.qr, render_phone_qr(*status.url).value_or(""));

    const std::string answer = send_request(link.port, "GET /?t=" + link.token + " HTTP/1.1\r\n\r\n").value_or("");
    EXPECT_EQ(status_line(answer), "HTTP/1.1 200 OK");
    EXPECT_EQ(body_of(answer), "hello");
    EXPECT_EQ(status_line(send_request(link.port, "GET / HTTP/1.1\r\n\r\n").value_or("")), "HTTP/1.1 403 Forbidden");
    EXPECT_EQ(log(), on_line(ports.first));
}

TEST_F(PhoneLifecycle, ASecondStartAnswersTheRunningServer) {
    const PhoneStatus first = start();
    // Kept in a variable so that the test holds one reference itself; a count of 1 after the start
    // means that the copy passed in is gone.
    const PhoneRouter second_router = answering("second");
    const PhoneStatus second = start(second_router);
    EXPECT_TRUE(second.on);
    EXPECT_EQ(second.url, first.url);
    EXPECT_EQ(second.qr, first.qr);
    EXPECT_EQ(second_router.use_count(), 1);  // dropped: no second loop holds it
    EXPECT_EQ(log(), on_line(ports.first));
    // The ports after the first are still free: nothing else listens.
    EXPECT_TRUE(ports_free({static_cast<uint16_t>(ports.first + 1), ports.last}));
}

TEST_F(PhoneLifecycle, PortsHeldByOthersAreSkipped) {
    // Both sockets stay open until the test ends, so the start finds the first two ports taken.
    // With a range from 4000, it has to settle on 4002.
    auto held = Socket::listen("0.0.0.0", ports.first, {.own_port = false});
    auto also_held = Socket::listen("0.0.0.0", ports.first + 1, {.own_port = false});
    ASSERT_TRUE(held && also_held);
    const PhoneStatus status = start();
    ASSERT_TRUE(status.url);
    EXPECT_EQ(parse_link(*status.url).port, ports.first + 2);
    EXPECT_EQ(log(), on_line(ports.first + 2));
}

TEST_F(PhoneLifecycle, AllTenPortsHeldFailsTheStart) {
    std::vector<Socket> held;
    // The counter is wider than a port number: a uint16_t would wrap from 65535 to 0 and never
    // pass a range that ends there.
    for (unsigned port = ports.first; port <= ports.last; ++port)
        held.push_back(*Socket::listen("0.0.0.0", static_cast<uint16_t>(port), {.own_port = false}));
    const PhoneStatus status = start();
    EXPECT_FALSE(status.on);
    EXPECT_FALSE(status.url || status.qr);
    EXPECT_EQ(status.error, "Couldn't open a port for the phone page.");
    EXPECT_FALSE(slot);
    // The error belongs to the answer of the failed start alone. A later snapshot of the empty
    // slot reports plain "off" with no error.
    EXPECT_EQ(write_phone_status(phone_status_snapshot(slot)).dump(), R"({"on":false,"url":null,"qr":null,"error":null})");
    EXPECT_EQ(log(), "");
}

TEST_F(PhoneLifecycle, WithoutANetworkTheStartFails) {
    PinnedAddressProbe offline{std::nullopt};
    const PhoneStatus status = start_phone_server(slot, answering("x"), offline, *random, ports);
    EXPECT_EQ(write_phone_status(status).dump(),
              R"({"on":false,"url":null,"qr":null,"error":"This PC isn't on a network right now."})");
    EXPECT_FALSE(slot);
    EXPECT_EQ(log(), "");
    // The failed start must not leave a listening socket behind.
    EXPECT_TRUE(ports_free(ports));
}

TEST_F(PhoneLifecycle, StopClosesThePortAndARestartMakesANewToken) {
    const Link old_link = parse_link(start().url.value_or(""));
    const PhoneStatus stopped = stop_phone_server(slot);
    EXPECT_EQ(write_phone_status(stopped).dump(), R"({"on":false,"url":null,"qr":null,"error":null})");
    // The slot is empty as soon as stop returns, while the port closes a little later, which is
    // why the next check polls.
    EXPECT_FALSE(slot);
    // The loop lets go of the port at its next pass.
    EXPECT_TRUE(eventually([&] { return !PhoneClient(old_link.port).connected(); }, std::chrono::milliseconds(1000)));

    const PhoneStatus restarted = start();
    ASSERT_TRUE(restarted.url);
    const Link new_link = parse_link(*restarted.url);
    EXPECT_NE(new_link.token, old_link.token);
    // The old token has to be refused by the new server, so a link from before the stop doesn't
    // work again.
    EXPECT_EQ(status_line(send_request(new_link.port, "GET /?t=" + old_link.token + " HTTP/1.1\r\n\r\n").value_or("")),
              "HTTP/1.1 403 Forbidden");
    EXPECT_EQ(status_line(send_request(new_link.port, "GET /?t=" + new_link.token + " HTTP/1.1\r\n\r\n").value_or("")),
              "HTTP/1.1 200 OK");
}

TEST_F(PhoneLifecycle, StoppingWhileOffChangesNothing) {
    EXPECT_EQ(write_phone_status(stop_phone_server(slot)).dump(), R"({"on":false,"url":null,"qr":null,"error":null})");
    EXPECT_EQ(log(), "");
}

TEST_F(PhoneLifecycle, TheLogNeverHoldsTheToken) {
    const PhoneStatus status = start();
    const Link link = parse_link(status.url.value_or(""));
    send_request(link.port, "GET /?t=" + link.token + " HTTP/1.1\r\n\r\n");
    // The token without its first digit, 31 digits long, is a near miss that must stay out of the
    // log as well.
    send_request(link.port, "GET /?t=" + link.token.substr(1) + " HTTP/1.1\r\n\r\n");
    stop_phone_server(slot);
    // Comparing the whole log shows that neither request added a line.
    EXPECT_EQ(log(), on_line(link.port) + "2026-03-07 09:05:01 phone control off\n");
    EXPECT_EQ(log().find(link.token), std::string::npos);
}

TEST_F(PhoneLifecycle, StatusKeysComeInTheirOrder) {
    const PhoneStatus status = start();
    const std::string text = write_phone_status(status).dump();
    // The text itself is compared, since parsing the JSON first would hide the order of the keys.
    EXPECT_TRUE(text.starts_with(R"({"on":true,"url":")" + *status.url + R"(","qr":"<?xml)")) << text.substr(0, 200);
    EXPECT_TRUE(text.ends_with(R"(</svg>","error":null})"));
}
