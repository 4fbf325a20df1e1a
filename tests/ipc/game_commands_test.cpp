/*
 * Tests game_upsert and game_remove, which edit the list of per-game looks, together with the
 * find_exe_suffix and sort_games helpers. Most command tests seed the core with a list, send one
 * or more commands and compare the whole answered list, so order and duplicates are checked as
 * well as content. The rule running through them is that upsert brings the incoming exe to a
 * normal form, while entries already stored are matched exactly as they stand. The last test
 * checks that an edit reaches the screen when the game is in front.
 */
#include "games/find_exe_suffix.hpp"
#include "ipc/command_harness.hpp"
#include "ipc/game_commands.hpp"

namespace {
using nlohmann::json;

GameLook game(std::string exe, std::string name, Look look = {}) { return {std::move(exe), std::move(name), look}; }

Config with_games(std::vector<GameLook> games) {
    Config config;
    config.games = std::move(games);
    return config;
}

// Without a look the command gets an empty object, and the stored entry is expected to hold a
// default Look.
json upsert(std::string exe, std::string name, json look = json::object()) {
    return {{"exe", std::move(exe)}, {"name", std::move(name)}, {"look", std::move(look)}};
}

struct GameCommands : CommandTest {
    // Sends a command and keeps just the games of the config it answers, so a test can compare
    // whole lists.
    std::vector<GameLook> games_after(const char* command, const json& args) {
        return answered_config(call(command, args)).games;
    }
};

}  // namespace

// Suffixes are taken off repeatedly, so "foo.exe.exe" gives "foo" and ".exe" gives an empty text.
// The match is case-sensitive: "foo.EXE" stays as it is.
TEST(ExeSuffix, EveryTrailingExeGoesAndNothingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"foo.exe", "foo"}, {"foo.exe.exe", "foo"}, {".exe", ""},        {"foo", "foo"},
        {"foo.EXE", "foo.EXE"}, {"foo.exe.bak", "foo.exe.bak"}, {"", ""}, {"exe", "exe"},
    };
    for (const auto& [in, want] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(find_exe_suffix(in), want);
    }
}

TEST_F(GameCommands, TheEntryIsStoredInItsNormalForm) {
    start_core();
    struct Case {
        json args;
        GameLook want;
    };
    // Game names have no cut at this length: all 200 characters are expected back.
    const std::string long_name(200, 'n');
    // The exe loses its folder and quotes, is lower-cased and gains .exe if it has none. A blank
    // name, which includes the wide space U+3000, is filled in from the exe: "baz.exe.exe" keeps
    // both suffixes as exe but gives the name "baz". Look values go to their nearest limit, such
    // as saturation 400 to 300 and red 20 to 50, and a null counts as left out.
    const Case cases[] = {
        {upsert(R"(C:\Games\Foo\Foo.EXE)", "  "), game("foo.exe", "foo")},
        {upsert("Foo", ""), game("foo.exe", "foo")},
        {upsert(R"("D:\Apps\Bar.exe")", "Bar"), game("bar.exe", "Bar")},
        {upsert("baz.exe.exe", "\u3000"), game("baz.exe.exe", "baz")},
        {upsert("q.exe", "  Quake  "), game("q.exe", "Quake")},
        {upsert("l.exe", long_name), game("l.exe", long_name)},
        {upsert("c.exe", "C", {{"saturation", 400}, {"brightness", -90}, {"red", 20}, {"vibrance", nullptr}}),
         game("c.exe", "C", Look{.saturation = 300, .brightness = -50, .red = 50})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.dump());
        const auto games = games_after("game_upsert", c.args);
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0], c.want);
        // Empties the list again, so the next case also finds exactly one entry. The normalised
        // exe is used because removal matches the stored text.
        ASSERT_TRUE(call("game_remove", {{"exe", c.want.exe}}));
    }
}

TEST_F(GameCommands, AnExeThatNamesNoFileIsRefusedWithNothingChanged) {
    start_core(with_games({game("a.exe", "A")}));
    const Config before = settings();
    // Nothing is left of these once blanks, quotes and the folder part are gone; a path ending in
    // either slash names a folder.
    for (const char* exe : {"", "   ", R"(C:\Games\)", "C:/Games/", "\"\""}) {
        SCOPED_TRACE(exe);
        EXPECT_EQ(call("game_upsert", upsert(exe, "Fine", {{"gamma", 120}})),
                  std::unexpected(std::string("Pick the game's .exe first.")));
    }
    EXPECT_EQ(settings(), before);
    // No file at all, which also shows that starting the core does not write one.
    EXPECT_EQ(saved_file(), std::nullopt);
    EXPECT_TRUE(drain_screen().empty());
}

TEST_F(GameCommands, TheListIsSortedByLowerCasedNameWithTiesInOrder) {
    start_core(with_games({game("g.exe", "gamma"), game("a.exe", "alpha"), game("b.exe", "Beta")}));
    const auto games = games_after("game_upsert", upsert("c.exe", "Alpha"));
    // "alpha" and "Alpha" are equal once lower-cased, so the stored entry stays ahead of the new
    // one. The seeded entries were out of order and are sorted along with it.
    const std::vector<GameLook> want{game("a.exe", "alpha"), game("c.exe", "Alpha"), game("b.exe", "Beta"),
                                     game("g.exe", "gamma")};
    EXPECT_EQ(games, want);
    EXPECT_EQ(settings().games, want);
}

TEST(GameSort, ComparesFullLowerCaseByCodePoint) {
    // The exes are the input positions, which makes the expected order readable: 4 and 6 both
    // compare as "a", 1 and 5 both as "éclair".
    std::vector<GameLook> games{game("1", "Éclair"), game("2", "zebra"), game("3", "ab"), game("4", "a"),
                                game("5", "ÉCLAIR"), game("6", "A")};
    sort_games(games);
    std::vector<std::string> exes;
    for (const auto& g : games) exes.push_back(g.exe);
    // é (U+00E9) is above every ASCII letter; a prefix comes first; equal keys keep their order.
    EXPECT_EQ(exes, (std::vector<std::string>{"4", "6", "3", "2", "1", "5"}));
}

TEST_F(GameCommands, AnEditThatChangesTheExeReplacesTheOldEntry) {
    start_core(with_games({game("old.exe", "Old"), game("new.exe", "New"), game("other.exe", "Other")}));
    json args = upsert("new.exe", "Renamed");
    // The previous exe is normalised as well, so "OLD.EXE" finds old.exe. That entry and the
    // existing new.exe both give way to the single renamed one.
    args["previousExe"] = "OLD.EXE";
    EXPECT_EQ(games_after("game_upsert", args), (std::vector<GameLook>{game("other.exe", "Other"), game("new.exe", "Renamed")}));

    // previousExe given as null is no previous exe.
    args = upsert("x.exe", "X");
    args["previousExe"] = nullptr;
    EXPECT_EQ(games_after("game_upsert", args).size(), 3u);
}

TEST_F(GameCommands, UpsertCollapsesItsExeButLeavesOtherSpellings) {
    start_core(with_games({game("x.exe", "X1"), game("Game.exe", "G"), game("x.exe", "X2")}));
    const auto games = games_after("game_upsert", upsert("X.EXE", "X"));
    // "X.EXE" becomes x.exe and replaces both stored x.exe entries with one.
    EXPECT_EQ(games, (std::vector<GameLook>{game("Game.exe", "G"), game("x.exe", "X")}));
    // Stored text that is not in normal form is only ever matched as it stands.
    const auto both = games_after("game_upsert", upsert("game.exe", "G"));
    // Game.exe and game.exe now stand side by side; their names tie, so the older entry comes
    // first.
    EXPECT_EQ(both, (std::vector<GameLook>{game("Game.exe", "G"), game("game.exe", "G"), game("x.exe", "X")}));
}

TEST_F(GameCommands, RemoveMatchesTheStoredExeExactlyAndKeepsTheOrder) {
    start_core(with_games({game("z.exe", "Z"), game("foo.exe", "Foo"), game("a.exe", "A"), game("foo.exe", "Foo 2")}));
    // Removal does not normalise its argument: a capital or a leading space matches nothing, and
    // all four entries stay.
    EXPECT_EQ(games_after("game_remove", {{"exe", "Foo.exe"}}).size(), 4u);
    // The settings file is written even though this call removed nothing.
    EXPECT_EQ(saved_file(), config_to_pretty_json(settings()));
    EXPECT_EQ(games_after("game_remove", {{"exe", " foo.exe"}}).size(), 4u);
    EXPECT_EQ(games_after("game_remove", {{"exe", "foo.exe"}}), (std::vector<GameLook>{game("z.exe", "Z"), game("a.exe", "A")}));
}

TEST_F(GameCommands, TheGameInFrontTakesItsNewLookAtOnce) {
    start_core();
    // foo.exe is in front before it has an entry. The look is applied and the screen drained, so
    // the first look read further down is the one caused by the upsert.
    core->shared->live.with([](LiveState& live) { live.foreground = "foo.exe"; });
    (void)apply_effective_look(*core->shared);
    drain_screen();
    ASSERT_TRUE(call("game_upsert", upsert("Foo.exe", "Foo", {{"gamma", 130}})));
    EXPECT_EQ(looks_sent().at(0).look, Look{.gamma = 130});
    EXPECT_EQ(live().last_active->source, LookSource(GameSource{"foo.exe", "Foo"}));
    EXPECT_TRUE(events().empty());
}
