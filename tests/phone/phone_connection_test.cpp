// The phone server over real loopback sockets: raw requests in, raw answers out.
#include "phone/phone_connection.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "phone/phone_client.hpp"
#include "platform/sim/pinned_peers.hpp"
#include <algorithm>

namespace {

const std::string token = "00112233445566778899aabbccddeeff";
// The empty line at the end completes the head, so this is a whole request without a body.
const std::string with_token = "GET /api/state?t=" + token + " HTTP/1.1\r\nHost: pc\r\n\r\n";

// The router's side: what reached it, and an answer that can be held back.
class Recorder {
public:
    // The function holds the recorder through `self`, so the recorder lives as long as any copy of
    // the router does.
    PhoneRouter router(std::shared_ptr<Recorder> self) {
        return std::make_shared<const std::function<HttpResponse(const PhoneRequest&)>>(
            [self](const PhoneRequest& request) { return self->route(request); });
    }

    // The request is recorded and announced before the wait, so a test can see it while its answer
    // is held back. Waiting releases the mutex, which lets further requests be recorded meanwhile.
    // The answer is copied before the lock goes.
    HttpResponse route(const PhoneRequest& request) {
        std::unique_lock lock(mutex_);
        seen_.push_back(request);
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
        return answer;
    }

    std::vector<PhoneRequest> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    // Gives false when fewer than `count` requests have come within the client's patience of five
    // seconds.
    bool wait_for_requests(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, client_patience, [&] { return seen_.size() >= count; });
    }
    // Letting go wakes every route call that waits; holding affects those that reach the wait
    // afterwards.
    void hold(bool held) {
        std::lock_guard lock(mutex_);
        open_ = !held;
        changed_.notify_all();
    }

    HttpResponse answer{200, "application/json", R"({"ok":true})"};

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<PhoneRequest> seen_;
    bool open_ = true;
};

// One server on loopback for each test, running its accept loop on a thread of its own. The
// recorder, the stop flag and the peers are shared with that thread, so they stay alive while
// either side uses them.
struct PhoneServing : testing::Test {
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<PinnedPeers> peers = std::make_shared<PinnedPeers>();
    std::shared_ptr<Socket> listener;
    uint16_t port = 0;
    std::thread loop;

    void SetUp() override {
        listen();
        start_loop();
    }
    // Held requests are let go first, so none stays blocked in the router. The loop is then told
    // to stop and joined, since destroying a joinable std::thread ends the program. A flood test
    // that fails before starting the loop has nothing to join.
    void TearDown() override {
        recorder->hold(false);
        stop->store(true);
        if (loop.joinable()) loop.join();
    }

    void listen() {
        // Port 0 lets the system choose a free port, which is read back below. The backlog holds
        // the clients that the flood tests connect before the loop accepts any.
        auto listening = Socket::listen("127.0.0.1", 0, {.own_port = false, .backlog = 128});
        ASSERT_TRUE(listening) << listening.error();
        port = listening->local_port();
        listener = std::make_shared<Socket>(std::move(*listening));
    }
    void start_loop() {
        // The thread gets copies of the shared pointers and never touches the fixture itself. The
        // listening socket is handed over to the loop.
        loop = std::thread([listener = listener, stop = stop, router = recorder->router(recorder), peers = peers] {
            run_phone_accept_loop(std::move(*listener), stop, token, router, peers);
        });
    }

    // "(no close)" means that sending failed or the server did not close in time. An empty string
    // means that it closed without sending a byte, which several tests expect.
    std::string answer_to(std::string_view request) { return send_request(port, request).value_or("(no close)"); }
};

}  // namespace

TEST_F(PhoneServing, ARequestWithTheTokenReachesTheRouter) {
    const std::string answer = answer_to(with_token);
    // The router gave only "application/json"; the server adds the charset and counts the 11 bytes
    // of the body.
    EXPECT_EQ(answer,
              "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: 11\r\n"
              "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nReferrer-Policy: no-referrer\r\n"
              "Connection: close\r\n\r\n{\"ok\":true}");
    const auto seen = recorder->seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    // The query with the token is cut off before the router sees the path.
    EXPECT_EQ(seen[0].path, "/api/state");
    EXPECT_EQ(seen[0].body, "");
}

TEST_F(PhoneServing, TheTokenIsCheckedBeforeTheRouter) {
    struct Case {
        std::string request;
        bool accepted;
    };
    // The token must match exactly, case included. A `t` in the query decides alone: a bad one is
    // refused despite a good header, and a good one passes despite a bad header. The header's name
    // may be in any case, spaces around its value are dropped, and the first of two such headers
    // counts.
    const Case cases[] = {
        {"GET /favicon.ico HTTP/1.1\r\n\r\n", false},
        {"GET /?t=" + token.substr(2) + " HTTP/1.1\r\n\r\n", false},
        {"GET /?t=00112233445566778899AABBCCDDEEFF HTTP/1.1\r\n\r\n", false},
        {"GET /?t=bad HTTP/1.1\r\nX-Brivel-Token: " + token + "\r\n\r\n", false},
        {"GET /?x=1 HTTP/1.1\r\nx-brivel-TOKEN:   " + token + "  \r\n\r\n", true},
        {"GET /?t=" + token + " HTTP/1.1\r\nX-Brivel-Token: bad\r\n\r\n", true},
        {"GET / HTTP/1.1\r\nX-Brivel-Token: bad\r\nX-Brivel-Token: " + token + "\r\n\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        const std::string answer = answer_to(c.request);
        if (c.accepted) {
            EXPECT_EQ(status_line(answer), "HTTP/1.1 200 OK");
        } else {
            EXPECT_EQ(status_line(answer), "HTTP/1.1 403 Forbidden");
            EXPECT_NE(answer.find("Content-Type: text/plain; charset=utf-8\r\n"), std::string::npos);
            EXPECT_EQ(body_of(answer), "Open the link from Brivel Hueloft's Phone page again.");
        }
    }
    // Only the two accepted cases got as far as the router.
    EXPECT_EQ(recorder->seen().size(), 2u);
}

TEST_F(PhoneServing, AHeadArrivingOneByteAtATimeIsAssembled) {
    PhoneClient client(port);
    for (const char c : with_token) {
        ASSERT_TRUE(client.send(std::string_view(&c, 1)));
        // The pause makes it likely that the server reads the head in many pieces. The client
        // never says that it is finished: the empty line alone must bring the answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(status_line(client.answer().value_or("")), "HTTP/1.1 200 OK");
}

TEST_F(PhoneServing, AnIncompleteHeadGetsNoAnswerWhenThePeerCloses) {
    // Line ends without CR, and a head that is not UTF-8, never complete a head.
    for (const std::string& request : {"GET /?t=" + token + " HTTP/1.1\nHost: pc\n\n",
                                      "GET /?t=" + token + "\xff HTTP/1.1\r\n\r\n", std::string("GET\r\n\r\n"),
                                      "GET /?t=" + token.substr(0, 5)}) {
        SCOPED_TRACE(request);
        // The helper closes its sending side after the request, so the server learns that nothing
        // more will come and closes without a word.
        EXPECT_EQ(answer_to(request), "");
    }
    EXPECT_TRUE(recorder->seen().empty());
}

TEST_F(PhoneServing, MoreThan8192BytesWithoutAHeadGet413) {
    // The last filler is one byte over the limit. Its line ends have no CR, so they do not end a
    // head.
    for (const std::string& filler : {std::string(9000, 'a'), "GET /\xff HTTP/1.1\n" + std::string(9000, 'b'),
                                     std::string(8193, '\n')}) {
        const std::string answer = answer_to(filler);
        EXPECT_EQ(status_line(answer), "HTTP/1.1 413 Payload Too Large");
        EXPECT_NE(answer.find("\r\nContent-Length: 21\r\n"), std::string::npos);
        EXPECT_EQ(body_of(answer), R"({"error":"too large"})");
    }
}

TEST_F(PhoneServing, AHeadCompletedPast8192BytesIsServed) {
    // 8192 bytes, all read before the rest comes: not yet too large, since the search for the
    // head's end runs first.
    const std::string start = "GET /?t=" + token + " HTTP/1.1\r\nX-Pad: ";
    // The padding brings the head to exactly 9000 bytes, the closing four included, so 808 bytes
    // follow the first 8192.
    const std::string head = start + std::string(9000 - start.size() - 4, 'p') + "\r\n\r\n";
    PhoneClient client(port);
    ASSERT_TRUE(client.send(std::string_view(head).substr(0, 8192)));
    // Gives the server time to read the first part alone and to find no end of the head in it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(client.send(std::string_view(head).substr(8192)));
    client.finish();
    EXPECT_EQ(status_line(client.answer().value_or("")), "HTTP/1.1 200 OK");
}

TEST_F(PhoneServing, TheContentLengthBoundsTheBody) {
    struct Case {
        std::string length_header;
        std::string sent_body;
        std::string routed_body;  // "-" when the answer is 413
    };
    // 8193 is refused on the header alone, though one byte was sent, while 8192 still passes. When
    // the peer closes early, the body is what has come: 5 bytes of 100. "+3" reads as 3; "-3",
    // "3x", a number too large to hold and a missing header all count as 0. Of two lengths the
    // first counts, so 2 gives "ab". Each byte that is not UTF-8 becomes U+FFFD, so 4 bytes reach
    // the router as 8.
    const Case cases[] = {
        {"Content-Length: 8193\r\n", "x", "-"},
        {"Content-Length: 8192\r\n", std::string(8192, 'y'), std::string(8192, 'y')},
        {"Content-Length: 100\r\n", "short", "short"},
        {"Content-Length: +3\r\n", "abcdef", "abc"},
        {"Content-Length: -3\r\n", "abc", ""},
        {"Content-Length: 3x\r\n", "abc", ""},
        {"Content-Length: 99999999999999999999\r\n", "abc", ""},
        {"", "abc", ""},
        {"Content-Length: 2\r\nContent-Length: 4\r\n", "abcd", "ab"},
        {"Content-Length: 4\r\n", "a\xff\xfe" "b", "a\xef\xbf\xbd\xef\xbf\xbd" "b"},
    };
    std::size_t routed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length_header);
        const std::string answer =
            answer_to("POST /api/look?t=" + token + " HTTP/1.1\r\n" + c.length_header + "\r\n" + c.sent_body);
        if (c.routed_body == "-") {
            EXPECT_EQ(status_line(answer), "HTTP/1.1 413 Payload Too Large");
            continue;
        }
        ASSERT_EQ(status_line(answer), "HTTP/1.1 200 OK");
        const auto seen = recorder->seen();
        // Counts accepted cases only: each must add exactly one request, and a refused one in
        // between would show up here.
        ASSERT_EQ(seen.size(), ++routed);
        EXPECT_EQ(seen.back().body, c.routed_body);
        EXPECT_EQ(seen.back().method, "POST");
        EXPECT_EQ(seen.back().path, "/api/look");
    }
}

TEST_F(PhoneServing, ATooLargeContentLengthIsRefusedBeforeTheToken) {
    // The request carries no token, yet the answer is 413 and not 403.
    const std::string answer = answer_to("POST / HTTP/1.1\r\nContent-Length: 8193\r\n\r\n");
    EXPECT_EQ(status_line(answer), "HTTP/1.1 413 Payload Too Large");
    EXPECT_EQ(body_of(answer), R"({"error":"too large"})");
}

TEST_F(PhoneServing, PipelinedBytesAreIgnored) {
    const std::string answer = answer_to(with_token + "GET /second?t=" + token + " HTTP/1.1\r\n\r\n");
    EXPECT_EQ(std::count(answer.begin(), answer.end(), '\n'), 8);  // one head of eight lines, nothing after the body
    EXPECT_NE(answer.find("\r\nConnection: close\r\n"), std::string::npos);
    // The second request has a valid token too, so it would have been recorded had it been served.
    ASSERT_EQ(recorder->seen().size(), 1u);
    EXPECT_EQ(recorder->seen()[0].path, "/api/state");
}

TEST_F(PhoneServing, TheRouterSeesMethodAndPathAsSent) {
    struct Case {
        std::string target_and_method;
        std::string method, path;
    };
    // The method keeps its case, and the path ends at the first question mark: it may be empty,
    // and a trailing slash stays.
    const Case cases[] = {
        {"get /api/state?t=" + token, "get", "/api/state"},
        {"GET ?t=" + token, "GET", ""},
        {"PUT /a/b/?t=" + token + "&x=?", "PUT", "/a/b/"},
    };
    for (const auto& c : cases) {
        // The version is no reason to refuse: HTTP/9 is answered like HTTP/1.1.
        ASSERT_EQ(status_line(answer_to(c.target_and_method + " HTTP/9\r\n\r\n")), "HTTP/1.1 200 OK");
        EXPECT_EQ(recorder->seen().back().method, c.method);
        EXPECT_EQ(recorder->seen().back().path, c.path);
    }
}

TEST_F(PhoneServing, TheRoutersAnswerIsWrittenWithItsStatusAndType) {
    // Set before the request goes out, so that the router returns it.
    recorder->answer = {500, "text/html", "<p>x</p>"};
    const std::string answer = answer_to(with_token);
    EXPECT_EQ(status_line(answer), "HTTP/1.1 500 Error");
    EXPECT_NE(answer.find("\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: 8\r\n"), std::string::npos);
    EXPECT_EQ(body_of(answer), "<p>x</p>");
}

TEST_F(PhoneServing, AClientThatLeavesEarlyHarmsNoOne) {
    {
        // One client leaves in the middle of the head, the next after a whole request but without
        // reading the answer. The request at the end shows that the server still serves.
        PhoneClient early(port);
        ASSERT_TRUE(early.send("GET /?t="));
        early.close();
    }
    PhoneClient gone(port);
    ASSERT_TRUE(gone.send(with_token));
    gone.close();  // before the answer
    EXPECT_EQ(status_line(answer_to(with_token)), "HTTP/1.1 200 OK");
}

// Connections made before the server takes any, so that each is known by its pinned peer
// address when it is taken.
struct PhoneFlood : PhoneServing {
    // Leaves the loop unstarted: a test connects its clients, pins their addresses and then calls
    // start_loop itself.
    void SetUp() override { listen(); }

    // A connection from `peer` (none: where its socket says) that has sent a whole request.
    std::unique_ptr<PhoneClient> request_from(std::optional<uint8_t> loopback_host) {
        auto client = std::make_unique<PhoneClient>(port);
        // The client's local port is the port the server sees as the peer's, so it identifies the
        // connection there.
        if (loopback_host) peers->pin_address(client->local_port(), {.family = PeerAddress::Family::ipv4,
                                                                     .bytes = {127, 0, 0, *loopback_host}});
        // An ASSERT would return without a value, which a function that returns a client cannot
        // do.
        EXPECT_TRUE(client->send(with_token));
        client->finish();
        return client;
    }
};

TEST_F(PhoneFlood, At32ConnectionsTheNextIsClosedUnanswered) {
    // With the router held, each connection taken stays in use until the test lets go.
    recorder->hold(true);
    std::vector<std::unique_ptr<PhoneClient>> held;
    // From four peers, since one may hold no more than a quarter of the connections.
    for (int i = 0; i < phone_connection_cap; ++i) held.push_back(request_from(static_cast<uint8_t>(2 + i % 4)));
    start_loop();
    // All places must be taken before the next client connects, or it could still be served.
    ASSERT_TRUE(recorder->wait_for_requests(phone_connection_cap));

    // This client has no pinned address, so it counts as a peer without connections, and only the
    // total can turn it away.
    PhoneClient one_more(port);
    ASSERT_TRUE(one_more.send(with_token));
    one_more.finish();
    EXPECT_EQ(one_more.answer(std::chrono::milliseconds(2000)), "");

    recorder->hold(false);
    for (auto& client : held) EXPECT_EQ(status_line(client->answer().value_or("")), "HTTP/1.1 200 OK");
    // Once they are done, connections are served again.
    EXPECT_EQ(status_line(answer_to(with_token)), "HTTP/1.1 200 OK");
    // The one more is the request served at the end; the client that was turned away never reached
    // the router.
    EXPECT_EQ(recorder->seen().size(), std::size_t(phone_connection_cap) + 1);
}

TEST_F(PhoneFlood, OnePeerHoldsNoMoreThanAQuarterOfTheConnections) {
    recorder->hold(true);
    std::vector<std::unique_ptr<PhoneClient>> flood;
    for (int i = 0; i < phone_connection_cap; ++i) flood.push_back(request_from(2));
    // The phone connects last, behind the whole flood, and from its real loopback address.
    auto phone = request_from(std::nullopt);
    start_loop();
    // Waits for the flooding peer's full share and the phone's own request.
    ASSERT_TRUE(recorder->wait_for_requests(phone_connections_per_peer + 1));

    recorder->hold(false);
    EXPECT_EQ(status_line(phone->answer().value_or("")), "HTTP/1.1 200 OK");
    int answered = 0;
    // A refused client's answer is empty and adds 0. Of 32 clients, a quarter, 8, are answered.
    for (auto& client : flood) answered += status_line(client->answer().value_or("")) == "HTTP/1.1 200 OK";
    EXPECT_EQ(answered, phone_connections_per_peer);
    EXPECT_EQ(recorder->seen().size(), std::size_t(phone_connections_per_peer) + 1);
}

TEST_F(PhoneServing, ASlowClientDoesNotHoldUpAGoodOne) {
    PhoneClient slow(port);
    ASSERT_TRUE(slow.send("G"));
    // Lets the server take the slow connection first; it stays open with one byte sent while the
    // good request is served.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(status_line(answer_to(with_token)), "HTTP/1.1 200 OK");
}

TEST_F(PhoneServing, StoppingLetsAConnectionBeingServedFinish) {
    recorder->hold(true);
    PhoneClient client(port);
    ASSERT_TRUE(client.send(with_token));
    client.finish();
    // The request must be in the router before the stop, so that it counts as being served.
    ASSERT_TRUE(recorder->wait_for_requests(1));
    stop->store(true);
    // The loop returns although the router still holds the request, so it does not wait for open
    // connections.
    loop.join();
    // The listener is closed: nobody is taken any more.
    EXPECT_FALSE(PhoneClient(port).connected());
    recorder->hold(false);
    EXPECT_EQ(status_line(client.answer().value_or("")), "HTTP/1.1 200 OK");
    loop = std::thread([] {});
}

// The connection's own deadline, met by a peer that sends a byte now and then.
TEST(PhoneConnectionDeadline, ASlowPeerIsCutAtTheDeadline) {
    // No accept loop here: the test accepts the connection itself and serves it with a deadline of
    // its own choice.
    auto listener = Socket::listen("127.0.0.1", 0);
    ASSERT_TRUE(listener);
    PhoneClient slow(listener->local_port());
    auto accepted = listener->accept(client_patience);
    ASSERT_TRUE(accepted);
    const auto router = std::make_shared<const std::function<HttpResponse(const PhoneRequest&)>>(
        [](const PhoneRequest&) { return HttpResponse{200, "text/plain", "late"}; });

    const auto start = std::chrono::steady_clock::now();
    std::atomic<bool> ended = false;
    std::chrono::steady_clock::duration took{};
    std::thread server([&] {
        serve_phone_connection(std::move(*accepted), token, router, start + std::chrono::milliseconds(600));
        // Written by the server thread and read only after the join, so it needs no lock.
        took = std::chrono::steady_clock::now() - start;
        ended = true;
    });
    // Each byte comes well within the per-read timeout, yet the request is never finished in time.
    for (const char c : with_token) {
        // The request has 72 bytes, so at 50 ms each it would take about 3.6 seconds, far beyond
        // the deadline of 600 ms. A failed send means that the server has closed already.
        if (ended || !slow.send(std::string_view(&c, 1))) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    server.join();
    EXPECT_GE(took, std::chrono::milliseconds(590));  // waits are counted in whole milliseconds
    // Empty and not nullopt: the connection was closed, and "late" was never sent.
    EXPECT_EQ(slow.answer(std::chrono::milliseconds(500)), "");
}
