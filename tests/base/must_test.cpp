/*
 * Checks that `MUST` unwraps a result holding a value, or none for void, and ends the program with
 * the error text otherwise.
 */
#include "base/must.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {
using Text = std::expected<std::string, std::string>;
using Done = std::expected<void, std::string>;
}  // namespace

TEST(Must, GivesTheValueOfAResultThatHoldsOne) {
    EXPECT_EQ(MUST(Text("value")), "value");
    const Text named("kept");
    EXPECT_EQ(MUST(named), "kept");
    EXPECT_EQ(named, Text("kept"));
    MUST(Done{});
}

TEST(MustDeathTest, EndsTheProgramWithTheSentenceWhenTheImpossibleHappens) {
    // The pattern is a regular expression matched against the dying process's stderr, and it
    // requires this source file's name too.
    EXPECT_DEATH((void)MUST(Text(std::unexpected("The display vanished."))),
                 "must_test\\.cpp:.*: a result that cannot fail failed: The display vanished\\.");
    EXPECT_DEATH(MUST(Done(std::unexpected("Refused."))), "cannot fail failed: Refused\\.");
}
