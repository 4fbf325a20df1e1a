/*
 * Runs the HTTP server on a real loopback socket and checks what a client sees: answers, their
 * order, refusals, deadlines and closed connections. The fixture's `start` opens a listener and
 * gives `TcpServer` a callback that serves a connection through `serve_http` and the test's
 * handler. Tests change `options` and `server_options` first, then call `start`, then talk through
 * a `Client`. The last test needs no server and checks `Socket::listen` by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "http/server.hpp"
#include "http/tcp_server.hpp"
#include "http/test_client.hpp"

namespace {

using namespace std::chrono_literals;
using test_http::Client;

// Answers every request with its method, target and body, so a test sees what was read.
void echo(const Request& request, Exchange& exchange) {
    // The separators stay when the body is empty, so a plain GET is echoed with a space at its
    // end, as in `GET /one `.
    exchange.respond({.status = 200, .headers = {}, .body = request.method + " " + request.target + " " + request.body});
}

class HttpServer : public ::testing::Test {
protected:
    // Call it after changing the options: the callback holds copies of the handler and of
    // `options` made here, so later changes to them have no effect.
    void start(RequestHandler handler = echo) {
        // Port 0 lets the system pick a free port, so tests don't collide with each other or with
        // other programs.
        auto listener = Socket::listen("127.0.0.1", 0);
        ASSERT_TRUE(listener) << listener.error();
        auto started = TcpServer::start(
            std::move(*listener),
            [handler, options = options](Connection& connection) { return serve_http(connection, handler, options); },
            server_options);
        ASSERT_TRUE(started) << started.error();
        server = std::move(*started);
        // Kept apart from the server, so that a test can still try the port after `stop`.
        port = server->port();
    }

    // Low limits let the refusal cases cross them with little data.
    HttpOptions options{.limits = {.max_line = 256, .max_head = 1024, .max_headers = 20, .max_body = 4096},
                        .timeouts = {}};
    // The thread test below finds the server's threads by this name and by the same name with
    // `-conn` added. Linux keeps 15 characters of a thread name, so a longer one would break that
    // lookup.
    TcpServerOptions server_options{.name = "test-http"};
    std::unique_ptr<TcpServer> server;
    uint16_t port = 0;
};

TEST_F(HttpServer, KeepsTheConnectionForTheNextRequest) {
    start();
    Client client(port);
    ASSERT_TRUE(client.send("GET /one HTTP/1.1\r\nHost: x\r\n\r\n"));
    auto first = client.read_answer();
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.body, "GET /one ");
    // HTTP/1.1 keeps connections by default, so the answer says nothing about it.
    EXPECT_FALSE(first.header("connection"));
    ASSERT_TRUE(client.send("POST /two HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc"));
    EXPECT_EQ(client.read_answer().body, "POST /two abc");
}

TEST_F(HttpServer, AnswersPipelinedRequestsInOrder) {
    start();
    Client client(port);
    // The requests go out in one send, so bytes read beyond one request must be kept for the next.
    // The CR LF after `xy` is not part of the two-byte body and has to be skipped before the next
    // request line.
    ASSERT_TRUE(client.send("POST /a HTTP/1.1\r\nContent-Length: 2\r\n\r\nxy\r\n"
                            "GET /b HTTP/1.1\r\n\r\nGET /c HTTP/1.1\r\nConnection: close\r\n\r\n"));
    EXPECT_EQ(client.read_answer().body, "POST /a xy");
    EXPECT_EQ(client.read_answer().body, "GET /b ");
    auto last = client.read_answer();
    EXPECT_EQ(last.body, "GET /c ");
    EXPECT_EQ(last.header("connection"), "close");
    EXPECT_TRUE(client.closed_by_server());
}

TEST_F(HttpServer, ClosesAfterAnAnswerWhenTheClientCannotKeepTheConnection) {
    start();
    // `close` is found inside a list and in any case. HTTP/1.0 closes without being asked.
    const char* const requests[] = {
        "GET / HTTP/1.1\r\nConnection: close\r\n\r\n",
        "GET / HTTP/1.1\r\nConnection: Upgrade, CLOSE\r\n\r\n",
        "GET / HTTP/1.0\r\n\r\n",
    };
    for (const char* raw : requests) {
        SCOPED_TRACE(raw);
        Client client(port);
        ASSERT_TRUE(client.send(raw));
        auto answer = client.read_answer();
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.header("connection"), "close");
        EXPECT_TRUE(client.closed_by_server());
    }
}

TEST_F(HttpServer, RefusesBrokenOrOversizedRequestsAndCloses) {
    start();
    struct Case {
        const char* name;
        std::string raw;
        int status;
    };
    // The unended cases never send the end of their line, so the server must refuse on size alone
    // instead of waiting for more. In the case with five headers each line is 203 bytes, below the
    // 256 allowed, but together they pass the 1024 of the head.
    const Case cases[] = {
        {"bad request line", "GET/ HTTP/1.1\r\n\r\n", 400},
        {"HTTP/2", "GET / HTTP/2.0\r\n\r\n", 505},
        {"request line past the limit, unended", "GET /" + std::string(400, 'a'), 414},
        {"head past the limit, unended", "GET / HTTP/1.1\r\n" + std::string(1100, 'a'), 431},
        {"head past the limit", "GET / HTTP/1.1\r\nX: " + std::string(200, 'a') + "\r\nY: " + std::string(200, 'a') +
                                    "\r\nZ: " + std::string(200, 'a') + "\r\nW: " + std::string(200, 'a') +
                                    "\r\nV: " + std::string(200, 'a') + "\r\n\r\n", 431},
        {"body past the limit", "POST / HTTP/1.1\r\nContent-Length: 5000\r\n\r\n" + std::string(5000, 'b'), 413},
        {"two lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400},
        {"chunked body", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 501},
        {"unknown expectation", "POST / HTTP/1.1\r\nExpect: magic\r\nContent-Length: 1\r\n\r\na", 417},
        // Such a head never ends as HTTP's does, so it is refused as soon as its first line ends.
        {"lines ended by LF alone", "GET / HTTP/1.1\nHost: x\n\n", 400},
        {"first line ended by LF alone", "GET / HTTP/1.1\n", 400},
        {"a bare CR", "GET / HTTP/1.1\rHost: x", 400},
        {"blank line of LF alone", "\nGET / HTTP/1.1\r\n\r\n", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Client client(port);
        ASSERT_TRUE(client.send(c.raw));
        // The answer has to arrive even where the server refuses before taking in what was sent,
        // as with the 5000-byte body.
        auto answer = client.read_answer();
        EXPECT_EQ(answer.status, c.status);
        // After a refusal the rest of the input can't be relied on to start a new request, so the
        // connection ends.
        EXPECT_EQ(answer.header("connection"), "close");
        EXPECT_TRUE(client.closed_by_server());
    }
}

TEST_F(HttpServer, ReadsABodyThatComesInPieces) {
    start();
    Client client(port);
    // The pieces break inside a header name and inside the body, and an empty line comes before
    // the request line. The body is complete at 4 + 6 = 10 bytes.
    ASSERT_TRUE(client.send("\r\nPOST /p HTTP/1.1\r\nContent-Len"));
    ASSERT_TRUE(client.send("gth: 10\r\n\r\n0123"));
    ASSERT_TRUE(client.send("456789"));
    EXPECT_EQ(client.read_answer().body, "POST /p 0123456789");
}

TEST_F(HttpServer, InvitesTheBodyOfARequestThatExpectsToBeAsked) {
    start();
    Client client(port);
    ASSERT_TRUE(client.send("POST /e HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 4\r\n\r\n"));
    // The interim answer is read as one of its own. The client holds the body back until then, so
    // a server that waited for the body first would get nowhere.
    EXPECT_EQ(client.read_answer().status, 100);
    ASSERT_TRUE(client.send("body"));
    EXPECT_EQ(client.read_answer().body, "POST /e body");
}

TEST_F(HttpServer, DropsAQuietOrUnfinishedRequestUnanswered) {
    server_options.idle = 200ms;
    // Set with `idle` before `start`, so that each wait below is short: for a first byte, for the
    // rest of a head, and for the 6 bytes missing from a body of 9.
    options.timeouts = {.head = 200ms, .request = 200ms, .send = 1s};
    start();
    const char* const starts[] = {"", "GET / HTTP/1.1\r\nHost:", "POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\nabc"};
    for (const char* raw : starts) {
        SCOPED_TRACE(raw);
        Client client(port);
        if (*raw) {
            ASSERT_TRUE(client.send(raw));
        }
        // Status 0 here means that no answer came before the close.
        EXPECT_EQ(client.read_answer().status, 0);
        EXPECT_TRUE(client.closed_by_server());
    }
}

TEST_F(HttpServer, AHandlerThatAnswersNothingGetsA500) {
    start([](const Request&, Exchange&) {});
    Client client(port);
    ASSERT_TRUE(client.send("GET / HTTP/1.1\r\n\r\n"));
    EXPECT_EQ(client.read_answer().status, 500);
    // The connection outlives the 500, so a second request on it is answered too.
    ASSERT_TRUE(client.send("GET / HTTP/1.1\r\n\r\n"));
    EXPECT_EQ(client.read_answer().status, 500);
}

TEST_F(HttpServer, AStreamRunsUntilItsHandlerEndsAndThenCloses) {
    start([](const Request&, Exchange& exchange) {
        // From here on the exchange counts as answered: `respond` returns false and adds nothing
        // to what the client reads.
        ASSERT_TRUE(exchange.start_stream(200, {{"Content-Type", "text/event-stream"}}));
        EXPECT_FALSE(exchange.respond({.status = 500, .headers = {}, .body = {}}));  // answered already
        EXPECT_TRUE(exchange.write("one,"));
        EXPECT_TRUE(exchange.write("two"));
    });
    Client client(port);
    ASSERT_TRUE(client.send("GET /s HTTP/1.1\r\n\r\n"));
    auto answer = client.read_answer();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.header("content-type"), "text/event-stream");
    // With no length given, the close marks the end of the body, so a stream can't keep its
    // connection for another request.
    EXPECT_FALSE(answer.header("content-length"));
    EXPECT_EQ(answer.body, "one,two");
}

TEST_F(HttpServer, StopEndsOpenConnectionsAndTheListener) {
    // Only the stop can end these waits: without its wake the test would hang.
    server_options.idle = 24h;
    options.timeouts.request = 24h;
    start();
    // This client waits between requests, the next one in the middle of a head, so the stop has to
    // reach both kinds of wait.
    Client idle(port);
    ASSERT_TRUE(idle.send("GET / HTTP/1.1\r\n\r\n"));
    ASSERT_EQ(idle.read_answer().status, 200);
    Client halfway(port);
    ASSERT_TRUE(halfway.send("GET / HTTP/1.1\r\n\r\n"));
    ASSERT_EQ(halfway.read_answer().status, 200);
    ASSERT_TRUE(halfway.send("GET /more HTTP/1.1\r\nHost:"));
    std::this_thread::sleep_for(50ms);  // time for a worker to take it up and wait for the rest
    server->stop();
    EXPECT_TRUE(idle.closed_by_server());
    EXPECT_TRUE(halfway.closed_by_server());
    // The listener must be gone as well, not just the connections it had accepted.
    EXPECT_FALSE(Socket::connect("127.0.0.1", port, 1s));
    server->stop();  // a second stop changes nothing
}

#ifdef __linux__
// The threads of this process, by their names, with how often each has gone to sleep.
std::vector<std::pair<std::string, long>> threads_and_sleeps() {
    std::vector<std::pair<std::string, long>> threads;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        // `comm` holds the thread's name, and the voluntary switches in `status` count how often
        // it gave up the processor, which is what a thread does when it blocks. The count stays -1
        // if the line can't be read, for instance because the thread has just ended.
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        long sleeps = -1;
        std::ifstream status(task.path() / "status");
        // The prefix is 24 characters long, hence the `substr`; `stol` skips the white space
        // before the number. Matching at the line's start leaves out the
        // `nonvoluntary_ctxt_switches` line.
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("voluntary_ctxt_switches:")) sleeps = std::stol(line.substr(24));
        threads.emplace_back(name, sleeps);
    }
    return threads;
}

// Gives the count of the first thread with that name, or -1 if there is none, which the test below
// checks before it compares counts.
long sleeps_of(std::string_view thread) {
    for (const auto& [name, sleeps] : threads_and_sleeps())
        if (name == thread) return sleeps;
    return -1;
}

TEST_F(HttpServer, QuietConnectionsHoldNoThreadAndNothingWakesWhileAllIsQuiet) {
    start();
    // Taken after `start`, so the threads the server begins with are already in it.
    const std::size_t threads_before = threads_and_sleeps().size();
    std::vector<std::unique_ptr<Client>> quiet;
    for (int i = 0; i < 20; ++i) quiet.push_back(std::make_unique<Client>(port));
    // Once this is answered, the quiet ones before it have been taken.
    Client asking(port);
    ASSERT_TRUE(asking.send("GET / HTTP/1.1\r\n\r\n"));
    ASSERT_EQ(asking.read_answer().status, 200);
    EXPECT_LE(threads_and_sleeps().size(), threads_before + 1);  // the one worker that answered

    // Both counts are read again after a quiet spell. A thread that polled every 100 ms would add
    // about three in that time.
    const long accepting = sleeps_of("test-http");
    const long working = sleeps_of("test-http-conn");
    ASSERT_GE(accepting, 0);
    ASSERT_GE(working, 0);
    std::this_thread::sleep_for(300ms);
    // One more sleep is allowed, since a thread may still have been settling down at the first
    // reading.
    EXPECT_LE(sleeps_of("test-http") - accepting, 1);
    EXPECT_LE(sleeps_of("test-http-conn") - working, 1);
}
#endif

TEST_F(HttpServer, AtTheCapTheLongestQuietConnectionsGiveWayToNewOnes) {
    server_options.max_connections = 4;
    start();
    std::vector<std::unique_ptr<Client>> quiet;
    // Three times the cap, so connections have to be dropped before the next client can be served.
    // The first one opened has been quiet the longest and must be among them.
    for (int i = 0; i < 12; ++i) quiet.push_back(std::make_unique<Client>(port));
    Client asking(port);
    ASSERT_TRUE(asking.send("GET /x HTTP/1.1\r\n\r\n"));
    EXPECT_EQ(asking.read_answer().body, "GET /x ");
    EXPECT_TRUE(quiet.front()->closed_by_server());
    // A connection that is being served is not among those that give way.
    Client streaming(port);
    ASSERT_TRUE(streaming.send("GET /y HTTP/1.1\r\n\r\n"));
    // Eight more newcomers are again beyond the cap, yet the answer to the request sent before
    // them must still arrive.
    for (int i = 0; i < 8; ++i) quiet.push_back(std::make_unique<Client>(port));
    EXPECT_EQ(streaming.read_answer().body, "GET /y ");
}

TEST_F(HttpServer, AHeadMustComeWholeByItsOwnDeadlineWhileABodyHasTheLongerOne) {
    // With a day for idling and for the whole request, the 300 ms for the head is the limit this
    // test can run into.
    server_options.idle = 24h;
    options.timeouts = {.head = 300ms, .request = 24h, .send = 1s};
    start();
    Client dripping(port);
    ASSERT_TRUE(dripping.send("GET / HTTP/1.1\r\nHo"));
    EXPECT_TRUE(dripping.closed_by_server());

    Client posting(port);
    ASSERT_TRUE(posting.send("POST /b HTTP/1.1\r\nContent-Length: 4\r\n\r\nbo"));
    // Twice the head's deadline. The head came whole at once, so only the longer limit still
    // counts while two of the four body bytes are missing.
    std::this_thread::sleep_for(600ms);
    ASSERT_TRUE(posting.send("dy"));
    EXPECT_EQ(posting.read_answer().body, "POST /b body");
}

TEST_F(HttpServer, AtTheCapUnfinishedHeadsGiveWayBeforeAClientBetweenRequests) {
    server_options.max_connections = 4;
    start();
    Client kept(port);
    // One answered request makes this a client between requests. It is also the oldest connection,
    // so age alone would make it the first to go.
    ASSERT_TRUE(kept.send("GET /first HTTP/1.1\r\n\r\n"));
    ASSERT_EQ(kept.read_answer().body, "GET /first ");
    std::vector<std::unique_ptr<Client>> slow;
    for (int i = 0; i < 12; ++i) {
        slow.push_back(std::make_unique<Client>(port));
        // Heads that never end: twelve of them against a cap of four, so some must be dropped, the
        // first of them included.
        ASSERT_TRUE(slow.back()->send("GET /slow HTTP/1.1\r\nHo"));
    }
    ASSERT_TRUE(kept.send("GET /again HTTP/1.1\r\n\r\n"));
    // The answer comes over the old connection, which shows that it was kept while unfinished
    // heads were dropped.
    EXPECT_EQ(kept.read_answer().body, "GET /again ");
    EXPECT_TRUE(slow.front()->closed_by_server());
}

TEST(SocketListen, RefusesATakenPortOrABadAddressWithASentence) {
    // `first` stays open to the end of the test, which is what makes its port a taken one.
    // `local_port` tells which port the system chose for 0.
    auto first = Socket::listen("127.0.0.1", 0);
    ASSERT_TRUE(first) << first.error();
    const uint16_t port = first->local_port();
    ASSERT_NE(port, 0);
    auto second = Socket::listen("127.0.0.1", port);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error(), "Couldn't listen on 127.0.0.1:" + std::to_string(port) + " (the port is in use).");
    // 256 is one more than a part of an IPv4 address can hold, so the text is refused as an
    // address, whatever the port.
    auto bad = Socket::listen("127.0.0.256", 0);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), "\"127.0.0.256\" is not an IPv4 address.");
}

}  // namespace
