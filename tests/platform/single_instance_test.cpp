// One running instance: a later start hands its request over, in the same process here
// (two claims of one key behave as two processes would).
#include "platform/single_instance.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

#include "platform/scratch_folder.hpp"
#include "platform/sim/fixed_environment.hpp"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#endif

// Checks how a start request turns into bytes and back, and how starts that claim one key settle
// which of them runs. A claim ends either in an InstanceLock, held by the running instance, or in
// HandedOver, once that instance's handler has taken the request. The fixture gives each test a
// key and a Handed, whose handler stores what it is given under a mutex. The first claim has to
// stay alive while later ones are made, since its end frees the key. The tests outside Windows
// also look at the folder, lock and socket behind a claim.
TEST(StartRequestBytes, ComeBackAsTheyWent) {
    // An empty argument list and an empty first argument are different requests, so the encoding
    // has to keep them apart.
    const StartRequest cases[] = {
        {{"/usr/bin/tool", "--tray"}, "/home/user"},
        {{}, ""},
        {{"", "with space", "ünïcødé"}, "C:\\Users\\Ann"},
    };
    for (const auto& request : cases) {
        SCOPED_TRACE(request.working_folder);
        EXPECT_EQ(decode_start_request(encode_start_request(request)), request);
    }
}

TEST(StartRequestBytes, WhatNoStartCouldSendIsRefused) {
    // The third case needs its explicit length (6 + 1 + 3 = 10) to keep the zero byte inside it;
    // it then ends without one. The last is one byte over the limit.
    const std::string cases[] = {"", std::string("folder"), std::string("folder\0arg", 10),
                                 std::string(max_start_request_bytes + 1, '\0')};
    for (const auto& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        EXPECT_FALSE(decode_start_request(bytes));
    }
}

namespace {
// What the running instance was handed, waited for on the test's thread.
struct Handed {
    // Guards `requests` and `ending`, which the test's thread and the thread running the handler
    // both touch.
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<StartRequest> requests;

    // Takes every request while `ending` is false.
    LaterStartHandler callback() {
        // The lambda points at this Handed, which therefore has to outlive each claim that was
        // given it.
        return [this](StartRequest request) {
            const std::lock_guard lock(mutex);
            // False refuses the request and stores nothing; the later start then keeps trying
            // until it can claim the key itself.
            if (ending) return false;
            requests.push_back(std::move(request));
            arrived.notify_all();
            return true;
        };
    }
    bool ending = false;
    std::vector<StartRequest> taken() {
        // A copy made under the lock, so the caller can compare it without holding the mutex.
        const std::lock_guard lock(mutex);
        return requests;
    }
};

struct SingleInstanceTest : testing::Test {
    ScratchFolder folder{"single-instance"};
    // The random number keeps the key apart from that of another run on the same machine. Tests
    // that need the folder before the claim create it themselves.
    InstanceKey key{"app.test.instance" + std::to_string(std::random_device{}()), (folder.path() / "data").string()};
    StartRequest first{{"tool"}, "/first"};
    StartRequest later{{"tool", "--tray"}, "/later"};
    Handed handed;
};
}  // namespace

TEST_F(SingleInstanceTest, ALaterStartHandsItsRequestToTheRunningOne) {
    auto running = claim_single_instance(key, first, handed.callback());
    ASSERT_TRUE(running) << running.error();
    // The lock lives inside `running`, which has to stay in scope through the loop, or the next
    // claim would run itself rather than hand over.
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<InstanceLock>>(*running));

    for (int start = 0; start < 2; ++start) {
        auto second = claim_single_instance(key, later, [](StartRequest) {
            ADD_FAILURE() << "a later start runs nothing";
            return false;
        });
        ASSERT_TRUE(second) << second.error();
        EXPECT_TRUE(std::holds_alternative<HandedOver>(*second));
    }
    // The hand-over is answered only once the running instance has taken it.
    EXPECT_EQ(handed.taken(), (std::vector<StartRequest>{later, later}));
}

TEST_F(SingleInstanceTest, TheNextStartAfterTheRunningOneEndedRunsItself) {
    {
        // The end of this scope destroys the lock, which frees the key for the next start.
        auto running = claim_single_instance(key, first, handed.callback());
        ASSERT_TRUE(running) << running.error();
    }
    auto next = claim_single_instance(key, later, handed.callback());
    ASSERT_TRUE(next) << next.error();
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<InstanceLock>>(*next));
    EXPECT_TRUE(handed.taken().empty());
}

TEST_F(SingleInstanceTest, ALaterStartWhileTheRunningOneIsEndingWaitsForItToEndAndThenRuns) {
    auto running = claim_single_instance(key, first, handed.callback());
    ASSERT_TRUE(running) << running.error();
    {
        const std::lock_guard lock(handed.mutex);
        handed.ending = true;
    }
    // Begins as an error, so a thread that assigned nothing would fail the check below. It is read
    // only after join(), so it needs no lock.
    std::expected<InstanceClaim, std::string> next = std::unexpected("not claimed");
    std::thread later_start([&] { next = claim_single_instance(key, later, handed.callback()); });
    // Long enough for the later start to be refused at least once.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Putting another alternative into the variant destroys the lock while `running` itself stays
    // in scope.
    running->emplace<HandedOver>();  // the running instance ends
    later_start.join();
    ASSERT_TRUE(next) << next.error();
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<InstanceLock>>(*next)) << "the later start runs itself";
    EXPECT_TRUE(handed.taken().empty());
}

#ifndef _WIN32
TEST(SingleInstanceFolder, IsTheRuntimeFolderElseOneOfTheUsersOwnNamedByTheIdentifier) {
    // The fallback name carries the effective user id, so users who share a temporary folder get
    // different ones: id 1000 gives /scratch/app.test.tool-1000.
    const std::string user = std::to_string(::geteuid());
    struct Case {
        std::map<std::string, std::string> variables;
        std::string want;
    };
    const Case cases[] = {
        {{{"XDG_RUNTIME_DIR", "/run/user/1000"}}, "/run/user/1000"},
        {{}, "/scratch/app.test.tool-" + user},
        // A relative runtime folder is to be ignored.
        {{{"XDG_RUNTIME_DIR", "run"}}, "/scratch/app.test.tool-" + user},
        {{{"XDG_RUNTIME_DIR", ""}}, "/scratch/app.test.tool-" + user},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        FixedEnvironment environment(c.variables, "/scratch");
        EXPECT_EQ(single_instance_folder(environment, "app.test.tool"), c.want);
    }
}

TEST_F(SingleInstanceTest, AFolderThatOthersMayWriteIsNotTakenForTheUsersOwn) {
    std::filesystem::create_directories(key.folder);
    // chmod sets the mode exactly, where a mode given at creation would be cut by the umask.
    ASSERT_EQ(::chmod(key.folder.c_str(), 0777), 0);
    const auto claimed = claim_single_instance(key, first, handed.callback());
    ASSERT_FALSE(claimed);
    EXPECT_EQ(claimed.error(), "The single-instance folder is not this user's alone: " + key.folder);

    // Back to 0700, so that the link alone is the reason for the second refusal, not the mode of
    // its target.
    ASSERT_EQ(::chmod(key.folder.c_str(), 0700), 0);
    const std::string link = key.folder + "-link";
    ASSERT_EQ(::symlink(key.folder.c_str(), link.c_str()), 0);
    const auto through_link = claim_single_instance(InstanceKey{key.identifier, link}, first, handed.callback());
    EXPECT_FALSE(through_link) << "a link may point anywhere";
}

namespace {
// Returns the nine permission bits without the file type. After a failed stat the zeroed `info`
// gives 0, which matches none of the expected modes.
mode_t mode_of(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}
}  // namespace

TEST_F(SingleInstanceTest, TheLockAndTheSocketAreTheUsersAlone) {
    auto running = claim_single_instance(key, first, handed.callback());
    ASSERT_TRUE(running) << running.error();
    const std::string base = key.folder + "/" + key.identifier;
    EXPECT_EQ(mode_of(key.folder), 0700u);
    EXPECT_EQ(mode_of(base + ".lock"), 0600u);
    EXPECT_EQ(mode_of(base + ".sock"), 0600u);
}

TEST_F(SingleInstanceTest, ASocketLeftByAnInstanceThatDiedDoesNotStandInTheWay) {
    std::filesystem::create_directories(key.folder);
    { std::ofstream(key.folder + "/" + key.identifier + ".sock") << "stale"; }
    // The leftover is a plain file under the socket's name and nobody holds the lock, so the claim
    // has to put its own socket in its place.
    auto running = claim_single_instance(key, first, handed.callback());
    ASSERT_TRUE(running) << running.error();
    // An empty handler will do, as this start hands over and has nothing to receive.
    auto second = claim_single_instance(key, later, {});
    ASSERT_TRUE(second) << second.error();
    EXPECT_TRUE(std::holds_alternative<HandedOver>(*second));
}

TEST_F(SingleInstanceTest, AnotherUserCannotHandAnythingOver) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to become another user";
    auto running = claim_single_instance(key, first, handed.callback());
    ASSERT_TRUE(running) << running.error();
    // Another user may reach the folder, but not the socket in it.
    ASSERT_EQ(::chmod(key.folder.c_str(), 0755), 0);
    const std::string path = key.folder + "/" + key.identifier + ".sock";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Encoded before the fork, because it may allocate memory, which the child of a process with
    // several threads must not do.
    const std::string bytes = encode_start_request(later);

    const pid_t child = ::fork();
    // In the child, setgid comes before setuid, because without root the group could no longer be
    // changed. It exits with 2 if it could not become the other user, 1 if an answer byte came
    // back, and 0 if it was turned away.
    if (child == 0) {
        // Only system calls from here: the test process has other threads.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ::_exit(0);
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_WR);
        char answer = 0;
        ::_exit(::recv(fd, &answer, 1, 0) == 1 ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WEXITSTATUS means something only after a normal exit, not after a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user's hand-over was taken";
    EXPECT_TRUE(handed.taken().empty());
}
#endif
