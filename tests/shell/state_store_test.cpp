// Values shared by type, and the answer of a command that finds none.
#include "shell/state_store.hpp"

#include <gtest/gtest.h>

namespace {
struct Settings {
    int level = 0;
};
struct Pause {
    std::string text;
};
}  // namespace

TEST(StateStore, KeepsOneValuePerTypeTheFirstThatCame) {
    StateStore store;
    EXPECT_EQ(store.try_get<Settings>(), nullptr);
    // Two different types go in side by side, since the type itself is the key: no name is given
    // here or when reading.
    EXPECT_TRUE(store.manage(std::make_shared<Settings>(Settings{4})));
    EXPECT_TRUE(store.manage(std::make_shared<Pause>(Pause{"Pause colors"})));
    // The refusal leaves the first value in place, so the level read below is 4 and not 9.
    EXPECT_FALSE(store.manage(std::make_shared<Settings>(Settings{9})));

    ASSERT_NE(store.try_get<Settings>(), nullptr);
    EXPECT_EQ(store.try_get<Settings>()->level, 4);
    EXPECT_EQ(store.try_get<Pause>()->text, "Pause colors");
    store.try_get<Settings>()->level = 5;
    EXPECT_EQ(store.try_get<Settings>()->level, 5) << "every caller shares the one value";
}

TEST(StateStore, ACommandThatNeedsAMissingValueGetsTheShellsSentence) {
    StateStore store;
    // The field and command names serve the error's sentence; the lookup goes by type alone, as
    // the same call shows once a Settings is managed.
    const auto missing = store.require<Settings>("core", "state_get");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(),
              "state not managed for field `core` on command `state_get`. You must call `.manage()` before using "
              "this command");
    store.manage(std::make_shared<Settings>());
    EXPECT_TRUE(store.require<Settings>("core", "state_get"));
}
