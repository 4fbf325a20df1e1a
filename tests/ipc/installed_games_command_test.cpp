/*
 * Tests the installed_games command, which scans a simulated disk for Steam games and answers each
 * one's name, store and exe. The fixture points the registry at C:/Steam and writes manifests into
 * a MemoryFolders disk, which a test uses directly or through a wrapper. GateFolders holds
 * listings until it is opened, so a test can look at scans while they are under way;
 * ThrowOnceFolders makes the first listing fail. Tests must call use_disk before sending the
 * command, and a held gate has to be opened for its scans to end.
 */
#include <condition_variable>
#include <stdexcept>

#include "ipc/command_harness.hpp"
#include "platform/sim/memory_folders.hpp"
#include "platform/sim/world/disk_world.hpp"
#include "platform/windows_disk.hpp"

namespace {

constexpr const char* steam_key = R"(Software\Valve\Steam)";

// Holds every listing until let go; tells how many are waiting.
class GateFolders : public FolderReader {
public:
    explicit GateFolders(std::shared_ptr<FolderReader> inner) : inner_(std::move(inner)) {}

    ListingEnd list(std::string_view folder, const std::function<bool(const FolderEntry&)>& visit) override {
        std::unique_lock lock(mutex_);
        // Counted and announced before the wait begins, so wait_for_waiting can learn that a
        // listing has arrived while it is still held.
        ++waiting_;
        changed_.notify_all();
        // The condition copes with stray wake-ups and lets a listing straight through once the
        // gate is open.
        changed_.wait(lock, [&] { return open_; });
        --waiting_;
        // Released before the real listing, so several scans can list side by side and the visitor
        // does not run under the lock.
        lock.unlock();
        return inner_->list(folder, visit);
    }
    // Only listings are held at the gate; reading a file and asking whether it exists pass
    // straight through.
    std::optional<std::string> read_file(std::string_view path, std::size_t max_bytes) override {
        return inner_->read_file(path, max_bytes);
    }
    bool exists(std::string_view path) override { return inner_->exists(path); }

    // Gives up after ten seconds and answers false, so a scan that never starts fails the test
    // instead of hanging it.
    bool wait_for_waiting(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return waiting_ >= count; });
    }
    // The gate stays open from here on, as nothing sets open_ back to false.
    void open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::shared_ptr<FolderReader> inner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int waiting_ = 0;
    bool open_ = false;
};

// A disk whose first listing fails as no disk should: with an exception.
class ThrowOnceFolders : public FolderReader {
public:
    explicit ThrowOnceFolders(std::shared_ptr<FolderReader> inner) : inner_(std::move(inner)) {}
    ListingEnd list(std::string_view folder, const std::function<bool(const FolderEntry&)>& visit) override {
        // The exchange reads and sets the flag in one step, so exactly one listing throws even if
        // several start together.
        if (!thrown_.exchange(true)) throw std::runtime_error("the disk broke");
        return inner_->list(folder, visit);
    }
    std::optional<std::string> read_file(std::string_view path, std::size_t max_bytes) override {
        return inner_->read_file(path, max_bytes);
    }
    bool exists(std::string_view path) override { return inner_->exists(path); }

private:
    std::shared_ptr<FolderReader> inner_;
    std::atomic<bool> thrown_ = false;
};

struct InstalledGamesCommand : CommandTest {
    std::shared_ptr<MemoryFolders> disk = std::make_shared<MemoryFolders>();
    // Wraps the same disk, so files added through disk are seen through the gate as well.
    std::shared_ptr<GateFolders> gate = std::make_shared<GateFolders>(disk);

    void SetUp() override {
        CommandTest::SetUp();
        // The path uses a forward slash while the files are added under C:\Steam, so the scan has
        // to treat both spellings as one folder.
        registry->set_value(RegistryRoot::current_user, steam_key, "SteamPath", text_value("C:/Steam"));
    }
    // A scan held at the gate would keep the shell's pool from ending.
    void TearDown() override { gate->open(); }
    void use_disk(std::shared_ptr<FolderReader> folders) {
        system->windows_disk = std::make_shared<WindowsDisk>(WindowsDisk{std::move(folders), windows_environment({})});
    }
    // The name goes into the manifest as given, so a caller writes any quote or backslash already
    // escaped. An empty installdir leaves that member out.
    void add_steam_game(const std::string& id, const std::string& vdf_name, const std::string& installdir = "") {
        std::string manifest = "\"appid\" \"" + id + "\"\n\"name\" \"" + vdf_name + "\"\n";
        if (!installdir.empty()) manifest += "\"installdir\" \"" + installdir + "\"\n";
        disk->add_file(R"(C:\Steam\steamapps\appmanifest_)" + id + ".acf", manifest);
    }
};

}  // namespace

TEST_F(InstalledGamesCommand, AnswersEachGamesNameStoreAndExeOrNullWithoutTheSharedState) {
    use_disk(disk);
    add_steam_game("1", "Night Sky Racer", "NSR");
    disk->add_file(R"(C:\Steam\steamapps\common\NSR\nsr.exe)");
    // This game has no install folder, so its exe is null. The manifest's escapes are undone when
    // it is read and JSON adds its own, which is why the name looks the same in the expected text.
    add_steam_game("2", R"(Say \"Hi\" \\ Back)");
    // No core is started, and the argument the command does not know is expected to do no harm.
    const auto answer = call("installed_games", {{"ignored", 1}});
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(answer->dump(), R"([{"name":"Night Sky Racer","store":"Steam","exe":"nsr.exe"},)"
                              R"({"name":"Say \"Hi\" \\ Back","store":"Steam","exe":null}])");
}

// The registry names a Steam folder but the disk is empty, which gives an empty list and not an
// error.
TEST_F(InstalledGamesCommand, AMachineWithoutLaunchersAnswersAnEmptyList) {
    use_disk(disk);
    EXPECT_EQ(call("installed_games"), nlohmann::ordered_json::array());
}

TEST_F(InstalledGamesCommand, AScanThatThrowsAnswersAnEmptyListAndTheNextCallScansAgain) {
    use_disk(std::make_shared<ThrowOnceFolders>(disk));
    add_steam_game("1", "Night Sky Racer");
    // The exception ends as an empty list. The second call finds the game, so that empty answer
    // was not kept for later.
    EXPECT_EQ(call("installed_games"), nlohmann::ordered_json::array());
    EXPECT_EQ(call("installed_games"), nlohmann::ordered_json::parse(
                                           R"([{"name":"Night Sky Racer","store":"Steam","exe":null}])"));
}

TEST_F(InstalledGamesCommand, TwoCallsAtOnceRunTwoScansSideBySide) {
    use_disk(gate);
    add_steam_game("1", "Night Sky Racer");
    // send gives back a future at once, so both scans can be started before either has ended.
    auto first = harness.pages->send("installed_games", nlohmann::json::object());
    auto second = harness.pages->send("installed_games", nlohmann::json::object());
    // Two listings held at the same time show that the second call neither waits for the first nor
    // shares its scan.
    ASSERT_TRUE(gate->wait_for_waiting(2)) << "both scans are under way before either ends";
    gate->open();
    const auto whole = nlohmann::ordered_json::parse(R"([{"name":"Night Sky Racer","store":"Steam","exe":null}])");
    // Waiting with a limit before get turns a stuck scan into a failed test instead of an endless
    // wait.
    ASSERT_EQ(first.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    ASSERT_EQ(second.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(first.get(), whole);
    EXPECT_EQ(second.get(), whole);
}

TEST_F(InstalledGamesCommand, OtherCommandsAreAnsweredWhileAScanRuns) {
    start_core();
    use_disk(gate);
    auto scan = harness.pages->send("installed_games", nlohmann::json::object());
    ASSERT_TRUE(gate->wait_for_waiting(1));
    // Sent while the scan is held at the gate, so an answer here shows that the scan does not
    // block other commands.
    const auto preview = call("preview_look", {{"look", look_json(Look{.saturation = 150})}});
    EXPECT_TRUE(preview) << preview.error();
    // A wait of zero only asks for the state: timeout means the scan has not answered yet.
    EXPECT_EQ(scan.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout) << "the scan is still held";
    gate->open();
    ASSERT_EQ(scan.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // No game was added to the disk, so the released scan answers an empty list.
    EXPECT_EQ(scan.get(), nlohmann::ordered_json::array());
}
