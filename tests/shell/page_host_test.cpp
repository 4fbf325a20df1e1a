#include <gtest/gtest.h>

#include <cctype>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "http/test_client.hpp"
#include "platform/sim/fixed_environment.hpp"
#include "platform/sim/pinned_peers.hpp"
#include "shell/page_host.hpp"

namespace {

using nlohmann::json;
using test_http::Answer;
using test_http::Client;

constexpr std::string_view key = "k3y(with)%&?=+/#<>x!";  // Z85 characters that a URL must escape

constexpr std::string_view page =
    "<!doctype html><html><head><title>t</title>"
    "<script type=\"module\" src=\"/assets/index-X.js\"></script></head><body><div id=\"root\"></div></body></html>";

const PageFile fixture_files[] = {
    {"/index.html", page, "BR-index"},
    {"/assets/index-X.js", "console.log(1)", "BR-js"},
    {"/assets/index-Y.css", "body{}", "BR-css"},
    {"/assets/logo-Z.svg", "<svg/>", "BR-svg"},
    {"/about.html", "about page", "BR-about"},
    {"/docs/index.html", "docs page", "BR-docs"},
    {"/notes.txt", "notes", ""},
};

std::string init_page(std::string_view label) {
    std::string html(page);
    const std::string script = "<script>window.__BRIVEL_SHELL__ = {\"key\": \"k3y(with)%\\u0026?=+/#\\u003c\\u003ex!\", "
                               "\"label\": \"" + std::string(label) + "\"}</script>";
    html.insert(html.find("<script"), script);
    return html;
}

// Every client counts as the program's own user: the system's answer costs a look at its
// TCP table, which is slow under Wine, and these tests are about the bridge, not about who
// may use it (page_host_attack_test.cpp is).
std::shared_ptr<ConnectionPeers> own_peers() { return std::make_shared<PinnedPeers>(); }

// The environment a page host starts with: BRIVEL_PAGE_PORT as given, or unset.
FixedEnvironment page_port_environment(std::optional<std::string> port) {
    std::map<std::string, std::string> variables;
    if (port) variables["BRIVEL_PAGE_PORT"] = *port;
    return FixedEnvironment(std::move(variables), std::nullopt);
}

std::string escaped(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c)) out += static_cast<char>(c);
        else out += "%" + std::string(1, "0123456789ABCDEF"[c >> 4]) + "0123456789ABCDEF"[c & 15];
    }
    return out;
}

class PageHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        PageHostHandlers handlers;
        handlers.invoke = [this](std::string command, json args, std::string label, InvokeReply reply) {
            std::unique_lock lock(mutex);
            commands.push_back(command + " from " + label);
            if (command == "later") {
                threads.emplace_back([reply] { reply(json("late")); });
            } else if (command == "hold") {
                held.push_back(reply);
                called.notify_all();
            }
            lock.unlock();
            if (command == "echo") {
                reply(args);
            } else if (command == "fail") {
                reply(std::unexpected("That didn't work."));
            } else if (command == "label") {
                reply(json(label));
            } else if (command == "ordered") {
                reply(nlohmann::ordered_json::parse(R"({"zeta":1,"alpha":{"b":[true],"a":null},"mid":"m"})"));
            } else if (command == "twice") {
                reply(json(1));
                reply(json(2));
            }
            // "drop": the reply goes unanswered
        };
        handlers.window_action = [this](std::string label, std::string action) -> std::expected<void, std::string> {
            std::lock_guard lock(mutex);
            actions.push_back(label + " " + action);
            if (action == "close") return std::unexpected("The window can't close now.");
            return {};
        };
        FixedEnvironment environment = page_port_environment(std::nullopt);
        auto started = PageHost::start(std::string(key), handlers, environment, fixture_files, own_peers());
        ASSERT_TRUE(started) << started.error();
        host = std::move(*started);
    }

    void TearDown() override {
        for (auto& thread : threads) thread.join();
    }

    std::string own_host() const { return "Host: 127.0.0.1:" + std::to_string(host->port()) + "\r\n"; }
    std::string own_origin() const { return "Origin: http://127.0.0.1:" + std::to_string(host->port()) + "\r\n"; }
    std::string key_header() const { return "X-Brivel-Key: " + std::string(key) + "\r\n"; }

    Answer get(std::string_view target, std::string_view headers = "") {
        return test_http::ask(host->port(), "GET " + std::string(target) + " HTTP/1.1\r\n" + own_host() +
                                                std::string(headers) + "\r\n");
    }
    std::string post_text(std::string_view target, std::string_view body, std::string_view headers) const {
        return "POST " + std::string(target) + " HTTP/1.1\r\n" + own_host() + std::string(headers) +
               "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
               std::string(body);
    }
    // A bridge POST as the page itself sends it: its own origin and the key.
    Answer post(std::string_view target, std::string_view body, std::string extra = "") {
        return test_http::ask(host->port(), post_text(target, body, own_origin() + key_header() + extra));
    }
    std::string events_target(std::string_view label = "main") const {
        return "/ipc/events?key=" + escaped(key) + "&label=" + std::string(label);
    }

    std::mutex mutex;
    std::vector<std::string> commands;
    std::vector<std::string> actions;
    std::vector<std::thread> threads;
    std::vector<InvokeReply> held;
    std::condition_variable called;
    std::unique_ptr<PageHost> host;
};

TEST_F(PageHostTest, ResolvesRequestPathsToPageFiles) {
    struct Case {
        const char* target;
        const char* entry;
    };
    const Case cases[] = {
        {"/", "/index.html"},
        {"/index.html", "/index.html"},
        {"/index", "/index.html"},
        {"/assets/index-X.js", "/assets/index-X.js"},
        {"/assets/index-X.js/", "/assets/index-X.js"},
        {"/assets%2Findex-X.js", "/assets/index-X.js"},
        {"/assets%5Cindex-X.js", "/assets/index-X.js"},
        {"/assets/index-X.js?v=1", "/assets/index-X.js"},
        {"/about", "/about.html"},
        {"/docs", "/docs/index.html"},
        {"/docs/", "/docs/index.html"},
        {"/ASSETS/index-X.js", "/index.html"},
        {"/assets/index-x.js", "/index.html"},
        {"/assets/", "/index.html"},
        {"/assets", "/index.html"},
        {"/%zz", "/index.html"},
        {"/assets/index-X.js%", "/index.html"},
        {"//assets/index-X.js", "/index.html"},
        {"/missing.js", "/index.html"},
        {"/ipc", "/index.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        auto answer = get(c.target);
        ASSERT_EQ(answer.status, 200);
        const std::string_view entry = c.entry;
        if (entry == "/index.html") {
            EXPECT_EQ(answer.body, init_page("main"));
        } else {
            auto file = std::ranges::find(fixture_files, entry, &PageFile::path);
            EXPECT_EQ(answer.body, file->plain);
        }
    }
}

TEST_F(PageHostTest, AnswersEachFileWithItsContentType) {
    struct Case {
        const char* target;
        const char* type;
    };
    const Case cases[] = {
        {"/", "text/html; charset=utf-8"},
        {"/assets/index-X.js", "text/javascript; charset=utf-8"},
        {"/assets/index-Y.css", "text/css; charset=utf-8"},
        {"/assets/logo-Z.svg", "image/svg+xml"},
        {"/notes.txt", "text/plain; charset=utf-8"},
        {"/nowhere.png", "text/html; charset=utf-8"},  // answered with the page entry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(get(c.target).header("content-type"), c.type);
    }
}

TEST_F(PageHostTest, SendsTheBrotliFormOnlyToClientsThatTakeIt) {
    struct Case {
        const char* target;
        const char* accept;  // the Accept-Encoding header line, or ""
        const char* body;
        bool brotli;
    };
    const Case cases[] = {
        {"/assets/index-X.js", "Accept-Encoding: gzip, deflate, br, zstd\r\n", "BR-js", true},
        {"/assets/index-X.js", "", "console.log(1)", false},
        {"/assets/index-X.js", "Accept-Encoding: gzip\r\n", "console.log(1)", false},
        {"/assets/index-X.js", "Accept-Encoding: br;q=0\r\n", "console.log(1)", false},
        {"/notes.txt", "Accept-Encoding: br\r\n", "notes", false},  // has no Brotli form
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + c.accept);
        auto answer = get(c.target, c.accept);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, c.body);
        EXPECT_EQ(answer.header("content-encoding"), c.brotli ? std::optional<std::string>("br") : std::nullopt);
        EXPECT_EQ(answer.header("vary"), "Accept-Encoding");
    }
    // The page entry carries the init script, so it goes out as it is made.
    auto page_answer = get("/", "Accept-Encoding: br\r\n");
    EXPECT_EQ(page_answer.body, init_page("main"));
    EXPECT_FALSE(page_answer.header("content-encoding"));
    EXPECT_EQ(page_answer.header("cache-control"), "no-store");
}

TEST_F(PageHostTest, ThePageEntryTellsThePageItsKeyAndWindow) {
    EXPECT_EQ(get("/").body, init_page("main"));
    EXPECT_EQ(get("/index.html?label=crosshair").body, init_page("crosshair"));
    EXPECT_EQ(get("/?label=settings").body, init_page("main"));
    EXPECT_EQ(get("/somewhere?x=1&label=crosshair").body, init_page("crosshair"));
}

TEST_F(PageHostTest, AddressesAreItsOwnLoopbackPort) {
    const std::string address = "http://127.0.0.1:" + std::to_string(host->port()) + "/";
    EXPECT_NE(host->port(), 0);
    EXPECT_EQ(host->address(), address);
    EXPECT_EQ(host->page_address("main"), address);
    EXPECT_EQ(host->page_address("crosshair"), address + "?label=crosshair");
}

TEST_F(PageHostTest, RefusesForeignHostsOriginsAndWrongKeys) {
    const std::string port = std::to_string(host->port());
    const std::string origin = own_origin();
    const std::string right_key = key_header();
    const std::string body = "{}";
    struct Case {
        const char* name;
        std::string raw;
    };
    const Case cases[] = {
        {"page without Host", "GET / HTTP/1.1\r\n\r\n"},
        {"page for localhost", "GET / HTTP/1.1\r\nHost: localhost:" + port + "\r\n\r\n"},
        {"page for another port", "GET / HTTP/1.1\r\nHost: 127.0.0.1:1" + port + "\r\n\r\n"},
        {"page without port", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"},
        {"page for another name", "GET / HTTP/1.1\r\nHost: rebound.example:" + port + "\r\n\r\n"},
        {"command for another host",
         "POST /ipc/echo HTTP/1.1\r\nHost: rebound.example:" + port + "\r\n" + right_key + "Content-Length: 2\r\n\r\n{}"},
        {"command without key", post_text("/ipc/echo", body, origin)},
        {"command with a wrong key", post_text("/ipc/echo", body, origin + "X-Brivel-Key: k3y(with)%&?=+/#<>X!\r\n")},
        {"command with a longer key", post_text("/ipc/echo", body, origin + "X-Brivel-Key: " + std::string(key) + "!\r\n")},
        {"command from another site", post_text("/ipc/echo", body, "Origin: http://evil.example\r\n" + right_key)},
        {"command from localhost", post_text("/ipc/echo", body, "Origin: http://localhost:" + port + "\r\n" + right_key)},
        {"command from an opaque origin", post_text("/ipc/echo", body, "Origin: null\r\n" + right_key)},
        {"window action without key", post_text("/ipc/window/minimize", R"({"label":"main"})", origin)},
        {"events without key", "GET /ipc/events?label=main HTTP/1.1\r\n" + own_host() + "\r\n"},
        {"events with a wrong key", "GET /ipc/events?key=nope&label=main HTTP/1.1\r\n" + own_host() + "\r\n"},
        {"events with the key unescaped", "GET /ipc/events?key=" + std::string(key) + "&label=main HTTP/1.1\r\n" +
                                              own_host() + "\r\n"},
        {"events from another site",
         "GET " + events_target() + " HTTP/1.1\r\n" + own_host() + "Origin: http://evil.example\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = test_http::ask(host->port(), c.raw);
        EXPECT_EQ(answer.status, 403);
        EXPECT_EQ(answer.body, "");
    }
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(actions.empty());
    // The page's own requests, with and without the Origin that browsers add to POSTs.
    EXPECT_EQ(post("/ipc/echo", "{}").status, 200);
    EXPECT_EQ(test_http::ask(host->port(), post_text("/ipc/echo", "{}", right_key)).status, 200);
}

TEST_F(PageHostTest, UnknownBridgePathsAndWrongMethods) {
    struct Case {
        const char* method;
        const char* target;
        int status;
    };
    const Case cases[] = {
        {"POST", "/ipc/", 404},
        {"POST", "/ipc/echo/more", 404},
        {"POST", "/ipc/window/", 404},
        {"POST", "/ipc/window/minimize/now", 404},
        {"POST", "/ipc/%zz", 404},
        {"GET", "/ipc/echo", 405},
        {"GET", "/ipc/window/minimize", 405},
        {"POST", "/ipc/events", 405},
        {"POST", "/", 405},
        {"DELETE", "/index.html", 405},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.target);
        auto raw = std::string(c.method) + " " + c.target + " HTTP/1.1\r\n" + own_host() + own_origin() + key_header() +
                   "Content-Length: 2\r\n\r\n{}";
        EXPECT_EQ(test_http::ask(host->port(), raw).status, c.status);
    }
    EXPECT_TRUE(commands.empty());
}

TEST_F(PageHostTest, CommandsAnswerTheirValueOrTheirSentence) {
    struct Case {
        const char* target;
        std::string body;
        int status;
        const char* answer;
    };
    const Case cases[] = {
        {"/ipc/echo", R"({"on": true, "level": 3, "x": 1, "x": 2})", 200, R"({"level":3,"on":true,"x":2})"},
        {"/ipc/fail", "{}", 400, R"("That didn't work.")"},
        {"/ipc/later", "{}", 200, R"("late")"},
        {"/ipc/twice", "{}", 200, "1"},
        {"/ipc/drop", "{}", 500, ""},
        {"/ipc/%65cho", R"({"a":"\u00e9"})", 200, R"({"a":"é"})"},
        // Whatever value the body holds is the command's to judge; no body is null.
        {"/ipc/echo", "", 200, "null"},
        {"/ipc/echo", "null", 200, "null"},
        {"/ipc/echo", " 5 ", 200, "5"},
        {"/ipc/echo", "[1]", 200, "[1]"},
        {"/ipc/echo", R"("text")", 200, R"("text")"},
        {"/ipc/echo", "{\"on\": tru", 400, R"("The request isn't valid JSON.")"},
        {"/ipc/echo", std::string("{}\0{}", 5), 400, R"("The request isn't valid JSON.")"},
        {"/ipc/echo", " ", 400, R"("The request isn't valid JSON.")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + c.body);
        auto answer = post(c.target, c.body);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body, c.answer);
        if (c.status != 500) {
            EXPECT_EQ(answer.header("content-type"), "application/json");
        }
    }
    EXPECT_EQ(commands.size(), 11u);  // the malformed ones never reach the handler
}

TEST_F(PageHostTest, AnswersKeepTheMemberOrderTheCommandGaveThem) {
    auto answer = post("/ipc/ordered", "{}");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, R"({"zeta":1,"alpha":{"b":[true],"a":null},"mid":"m"})");
}

TEST_F(PageHostTest, RefusesARequestThatNamesTwoHostsOrTwoOrigins) {
    const std::string host_line = own_host();
    const std::string origin = own_origin();
    const std::string body_lines = key_header() + "Content-Length: 2\r\n\r\n{}";
    struct Case {
        const char* name;
        std::string raw;
    };
    const Case cases[] = {
        {"page, our Host first", "GET / HTTP/1.1\r\n" + host_line + "Host: evil.example\r\n\r\n"},
        {"page, our Host twice", "GET / HTTP/1.1\r\n" + host_line + host_line + "\r\n"},
        {"command, our Origin first",
         "POST /ipc/echo HTTP/1.1\r\n" + host_line + origin + "Origin: http://evil.example\r\n" + body_lines},
        {"command, our Origin twice", "POST /ipc/echo HTTP/1.1\r\n" + host_line + origin + origin + body_lines},
        {"page, two Origins", "GET / HTTP/1.1\r\n" + host_line + origin + "Origin: null\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = test_http::ask(host->port(), c.raw);
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(answer.body, "");
    }
    EXPECT_TRUE(commands.empty());
}

TEST_F(PageHostTest, PageFilesMayNotBeFramedNorTakenForAnotherType) {
    for (const char* target : {"/", "/assets/index-X.js", "/assets/logo-Z.svg", "/notes.txt"}) {
        SCOPED_TRACE(target);
        auto answer = get(target);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.header("content-security-policy"), "frame-ancestors 'none'");
        EXPECT_EQ(answer.header("x-frame-options"), "DENY");
        EXPECT_EQ(answer.header("x-content-type-options"), "nosniff");
    }
}

TEST_F(PageHostTest, ACommandKnowsTheWindowWhosePageSentIt) {
    const std::string page_address = host->page_address("crosshair");
    EXPECT_EQ(post("/ipc/label", "{}", "Referer: " + page_address + "\r\n").body, "\"crosshair\"");
    EXPECT_EQ(post("/ipc/label", "{}", "Referer: " + host->address() + "\r\n").body, "\"main\"");
    EXPECT_EQ(post("/ipc/label", "{}").body, "\"main\"");
    EXPECT_EQ(post("/ipc/label", "{}", "Referer: http://elsewhere/?label=crosshair\r\n").body, "\"main\"");
}

TEST_F(PageHostTest, CommandsShareOneKeptConnection) {
    Client client(host->port());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(client.send(post_text("/ipc/echo", "{\"i\":" + std::to_string(i) + "}", own_origin() + key_header())));
        auto answer = client.read_answer();
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, "{\"i\":" + std::to_string(i) + "}");
    }
}

TEST_F(PageHostTest, WindowActionsPassTheGrantOrAreRefused) {
    struct Case {
        const char* action;
        const char* body;
        int status;
        const char* answer;
    };
    const Case cases[] = {
        {"minimize", R"({"label":"main"})", 200, "null"},
        {"toggleMaximize", R"({"label":"crosshair"})", 200, "null"},
        {"startDragging", R"({"label":"main"})", 200, "null"},
        {"hide", R"({"label":"main"})", 200, "null"},
        {"close", R"({"label":"main"})", 400, R"("The window can't close now.")"},
        {"maximize", R"({"label":"main"})", 400, R"("The window action \"maximize\" is not allowed.")"},
        {"setSize", R"({"label":"crosshair"})", 400, R"("The window action \"setSize\" is not allowed.")"},
        {"show", R"({"label":"main"})", 400, R"("The window action \"show\" is not allowed.")"},
        {"minimize", R"({"label":"settings"})", 400, R"("The window \"settings\" may not use window actions.")"},
        {"minimize", "{}", 400, R"("The window action needs the window's label.")"},
        {"minimize", R"({"label":1})", 400, R"("The window action needs the window's label.")"},
        {"minimize", "label=main", 400, R"("The request isn't valid JSON.")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.body);
        auto answer = post("/ipc/window/" + std::string(c.action), c.body);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body, c.answer);
    }
    const std::vector<std::string> passed = {"main minimize", "crosshair toggleMaximize", "main startDragging",
                                             "main hide", "main close"};
    EXPECT_EQ(actions, passed);
}

TEST_F(PageHostTest, EventsReachEveryOpenStream) {
    Client main_stream(host->port());
    Client crosshair_stream(host->port());
    for (auto [client, label] : {std::pair{&main_stream, "main"}, std::pair{&crosshair_stream, "crosshair"}}) {
        ASSERT_TRUE(client->send("GET " + events_target(label) + " HTTP/1.1\r\n" + own_host() + "\r\n"));
        auto head = client->read_until("\r\n\r\n");
        ASSERT_TRUE(head);
        EXPECT_TRUE(head->starts_with("HTTP/1.1 200 OK\r\n")) << *head;
        EXPECT_NE(head->find("Content-Type: text/event-stream\r\n"), std::string::npos);
    }
    host->emit("bad name", "{}");  // not an event name: dropped
    host->emit("config-changed", R"({"enabled":true})");
    host->emit("display-reverted", "null");
    const std::string want = "event: config-changed\ndata: {\"enabled\":true}\n\n"
                             "event: display-reverted\ndata: null\n\n";
    for (Client* client : {&main_stream, &crosshair_stream}) {
        auto received = client->read_until("display-reverted\ndata: null\n\n");
        ASSERT_TRUE(received);
        EXPECT_EQ(received->substr(received->find("\r\n\r\n") + 4), want);
    }
    host->stop();
    EXPECT_TRUE(main_stream.closed_by_server());
    host->stop();
}

TEST_F(PageHostTest, EventsOnlyForTheGrantedWindows) {
    auto answer = get(events_target("settings"));
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(answer.body, R"("The window \"settings\" may not listen to events.")");
}

TEST_F(PageHostTest, StopEndsACommandStillWaitingAndALateReplyIsHarmless) {
    Client client(host->port());
    ASSERT_TRUE(client.send(post_text("/ipc/hold", "{}", own_origin() + key_header())));
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(called.wait_for(lock, test_http::patience, [&] { return !held.empty(); }));
    }
    host.reset();
    // Whether the closing host's 503 still goes out before the connection closes is a race.
    const int status = client.read_answer().status;
    EXPECT_TRUE(status == 503 || status == 0) << status;
    held.front()(json("too late"));
}

class PagePort : public ::testing::Test {
protected:
    static PageHostHandlers idle_handlers() {
        return {.invoke = [](std::string, json, std::string, InvokeReply) {},
                .window_action = [](std::string, std::string) -> std::expected<void, std::string> { return {}; }};
    }
};

TEST_F(PagePort, ListensOnThePortFromTheEnvironment) {
    uint16_t free_port;
    {
        auto probe = Socket::listen("127.0.0.1", 0);
        ASSERT_TRUE(probe);
        free_port = probe->local_port();
    }
    FixedEnvironment environment = page_port_environment(std::to_string(free_port));
    auto host = PageHost::start(std::string(key), idle_handlers(), environment, fixture_files, own_peers());
    ASSERT_TRUE(host) << host.error();
    EXPECT_EQ((*host)->port(), free_port);
    EXPECT_EQ((*host)->address(), "http://127.0.0.1:" + std::to_string(free_port) + "/");

    auto taken = PageHost::start(std::string(key), idle_handlers(), environment, fixture_files, own_peers());
    ASSERT_FALSE(taken);
    EXPECT_EQ(taken.error(), "Couldn't listen on 127.0.0.1:" + std::to_string(free_port) + " (the port is in use).");
}

TEST_F(PagePort, RefusesAPortThatIsNoPortAndAMissingKey) {
    const char* const values[] = {"abc", "0", "65536", "80x", "-1", " 80"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        FixedEnvironment environment = page_port_environment(value);
        auto host = PageHost::start(std::string(key), idle_handlers(), environment, fixture_files, own_peers());
        ASSERT_FALSE(host);
        EXPECT_EQ(host.error(), "BRIVEL_PAGE_PORT must be a port number from 1 to 65535, not \"" + std::string(value) +
                                    "\".");
    }
    FixedEnvironment unset = page_port_environment(std::nullopt);
    auto keyless = PageHost::start("", idle_handlers(), unset, fixture_files, own_peers());
    ASSERT_FALSE(keyless);
    EXPECT_EQ(keyless.error(), "The page bridge has no invoke key.");
}

}  // namespace
