// The page host against clients that try to lock the window out: streams left behind,
// senders that never finish a head, and the programs of other users.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#ifdef __linux__
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "http/test_client.hpp"
#include "platform/sim/fixed_environment.hpp"
#include "platform/sim/pinned_peers.hpp"
#include "shell/page_host.hpp"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using test_http::Client;

constexpr std::string_view key = "attack-test-key";
constexpr std::size_t connection_cap = 32;

const PageFile fixture_files[] = {{"/index.html", "<!doctype html><script></script>", ""}};

// The host with a command "echo" that answers its argument, and a record of the commands
// that reached it.
class PageHostAttack : public ::testing::Test {
protected:
    void SetUp() override { start(peers); }

    void start(std::shared_ptr<ConnectionPeers> with) {
        PageHostHandlers handlers{
            .invoke =
                [this](std::string command, json args, std::string, InvokeReply reply) {
                    {
                        std::lock_guard lock(mutex);
                        commands.push_back(command);
                    }
                    reply(args);
                },
            .window_action = [](std::string, std::string) -> std::expected<void, std::string> { return {}; }};
        FixedEnvironment environment({}, std::nullopt);
        auto started = PageHost::start(std::string(key), handlers, environment, fixture_files, std::move(with));
        ASSERT_TRUE(started) << started.error();
        host = std::move(*started);
    }

    std::string own_host() const { return "Host: 127.0.0.1:" + std::to_string(host->port()) + "\r\n"; }
    std::string command(std::string_view body) const {
        return "POST /ipc/echo HTTP/1.1\r\n" + own_host() + "X-Brivel-Key: " + std::string(key) +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
    }
    std::string events() const {
        return "GET /ipc/events?key=" + std::string(key) + "&label=main HTTP/1.1\r\n" + own_host() + "\r\n";
    }
    // A stream opened on `client`: true once its head has come.
    bool open_stream(Client& client) const {
        return client.send(events()) && client.read_until("\r\n\r\n").has_value();
    }
    std::size_t commands_seen() {
        std::lock_guard lock(mutex);
        return commands.size();
    }

    std::shared_ptr<PinnedPeers> peers = std::make_shared<PinnedPeers>();
    std::unique_ptr<PageHost> host;
    std::mutex mutex;
    std::vector<std::string> commands;
};

TEST_F(PageHostAttack, AStreamWhoseClientLeftEndsAtOnce) {
    // Within the second that the wait allows, long before any keep-alive is written.
    Client leaving(host->port(), 1s);
    ASSERT_TRUE(open_stream(leaving));
    leaving.finish();
    EXPECT_TRUE(leaving.closed_by_server());
}

TEST_F(PageHostAttack, OpenStreamsNeverKeepACommandOut) {
    std::vector<std::unique_ptr<Client>> streams;
    for (std::size_t i = 0; i < connection_cap; ++i) {
        streams.push_back(std::make_unique<Client>(host->port()));
        ASSERT_TRUE(open_stream(*streams.back())) << i;
    }
    auto answer = test_http::ask(host->port(), command("[1]"));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "[1]");
    // The longest open gave way to the newer ones, which still hear every event.
    EXPECT_TRUE(streams.front()->closed_by_server());
    host->emit("active", "{}");
    EXPECT_TRUE(streams.back()->read_until("event: active\n"));
}

// Connections that send one byte of a head a second, each opened again once the host has
// closed it, as a program that means to lock the window out does.
class SlowSenders {
public:
    SlowSenders(uint16_t port, std::size_t count) : port_(port), sockets_(count) {
        thread_ = std::thread([this] { run(); });
    }
    ~SlowSenders() {
        stopping_ = true;
        thread_.join();
    }

private:
    void run() {
        const std::string head = "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) + "\r\n\r\n";
        for (std::size_t round = 0; !stopping_; ++round) {
            const auto next_round = std::chrono::steady_clock::now() + 1s;
            for (Socket& socket : sockets_) {
                char unread;
                if (socket.is_open()) {
                    auto got = socket.receive(&unread, 1, 0ms);
                    if (!got && got.error() != SocketError::timed_out) socket.close();
                }
                if (!socket.is_open()) socket = Socket::connect("127.0.0.1", port_, 1s).value_or(Socket());
                if (socket.is_open() && !socket.send(std::string_view(&head[round % head.size()], 1), 0ms))
                    socket.close();
            }
            while (!stopping_ && std::chrono::steady_clock::now() < next_round) std::this_thread::sleep_for(20ms);
        }
    }

    const uint16_t port_;
    std::vector<Socket> sockets_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

TEST_F(PageHostAttack, AWindowIsAnsweredWithinASecondWhile200SlowSendersReconnect) {
    // The window: its event stream and the kept-alive connection of its commands, opened
    // before the senders come.
    Client stream(host->port(), 1s);
    ASSERT_TRUE(open_stream(stream));
    Client commands_connection(host->port(), 1s);
    ASSERT_TRUE(commands_connection.send(command("0")));
    ASSERT_EQ(commands_connection.read_answer().status, 200);

    SlowSenders senders(host->port(), 200);
    // Long enough for the first senders' heads to run out of time and for them to come again.
    for (int i = 1; i <= 16; ++i) {
        std::this_thread::sleep_for(500ms);
        const std::string body = std::to_string(i);
        ASSERT_TRUE(commands_connection.send(command(body))) << i;
        const auto answer = commands_connection.read_answer();
        ASSERT_EQ(answer.status, 200) << "command " << i;
        EXPECT_EQ(answer.body, body);
        host->emit("active", body);
        ASSERT_TRUE(stream.read_until("data: " + body + "\n")) << "event " << i;
    }
}

TEST_F(PageHostAttack, AClientOfAnotherUserIsRefusedBeforeAnythingIsRead) {
    for (const std::string& request : {command("1"), "GET / HTTP/1.1\r\n" + own_host() + "\r\n"}) {
        Client stranger(host->port());
        peers->pin_stranger(stranger.local_port());
        ASSERT_TRUE(stranger.send(request));
        const auto answer = stranger.read_answer();
        EXPECT_EQ(answer.status, 403);
        EXPECT_EQ(answer.body, "");
        EXPECT_TRUE(stranger.closed_by_server());
    }
    EXPECT_EQ(commands_seen(), 0u);
    EXPECT_EQ(test_http::ask(host->port(), command("2")).status, 200);
    EXPECT_EQ(commands_seen(), 1u);
}

#ifdef __linux__
// The status line that a process running as `uid` gets for `request`, sent from a child
// made for it; the child uses only system calls, as a child of a process with threads must.
std::string status_as_user(uid_t uid, uint16_t port, const std::string& request) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        char answer[64] = {};
        if (setuid(uid) == 0) {
            const int s = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                write(s, request.data(), request.size()) == static_cast<ssize_t>(request.size()))
                (void)!read(s, answer, 12);
        }
        (void)!write(pipe_ends[1], answer, 12);
        _exit(0);
    }
    close(pipe_ends[1]);
    char status[13] = {};
    const ssize_t got = read(pipe_ends[0], status, 12);
    close(pipe_ends[0]);
    waitpid(child, nullptr, 0);
    return std::string(status, got > 0 ? static_cast<std::size_t>(got) : 0);
}

TEST_F(PageHostAttack, OnLinuxAProcessOfAnotherUidIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "only a test run as root can run a client under another uid";
    host.reset();
    start(make_system_connection_peers());
    const std::string page = "GET / HTTP/1.1\r\n" + own_host() + "\r\n";
    constexpr uid_t nobody = 65534;
    EXPECT_EQ(status_as_user(nobody, host->port(), command("1")), "HTTP/1.1 403");
    EXPECT_EQ(status_as_user(nobody, host->port(), page), "HTTP/1.1 403");
    EXPECT_EQ(commands_seen(), 0u);
    EXPECT_EQ(status_as_user(geteuid(), host->port(), page), "HTTP/1.1 200");
}
#endif

}  // namespace
