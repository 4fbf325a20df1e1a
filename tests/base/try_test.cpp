/*
 * Exercises TRY by running it inside small functions that return std::expected and comparing what
 * comes out. A result with a value lets the function go on with that value, and one with an error
 * ends the function with the same error. The helpers text and check turn a bool into a success or
 * a failure, and length_of leaves a mark in the caller's string once execution has passed the
 * macro.
 */
#include "base/try.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
using Text = std::expected<std::string, std::string>;

Text text(bool ok) { return ok ? Text("value") : Text(std::unexpected("no value")); }

// Appends what it got to `steps`, so a test sees whether the lines after TRY ran.
std::expected<std::size_t, std::string> length_of(bool ok, std::string& steps) {
    // The value types differ here (std::string inside, std::size_t outside) while the error types
    // agree, so the error can pass through unchanged.
    const std::string value = TRY(text(ok));
    steps += "after;";
    return value.size();
}

std::expected<void, std::string> check(bool ok) {
    if (!ok) return std::unexpected("refused");
    return {};
}
}  // namespace

TEST(Try, GivesTheValueOrReturnsTheErrorAtOnce) {
    std::string steps;
    EXPECT_EQ(length_of(true, steps), 5u);
    EXPECT_EQ(steps, "after;");

    // length_of appends, so the first call's "after;" would otherwise still be there and fail the
    // last check.
    steps.clear();
    EXPECT_EQ(length_of(false, steps), std::unexpected("no value"));
    EXPECT_EQ(steps, "");
}

TEST(Try, PassesOnTheErrorOfAResultWithoutValue) {
    const auto run = [](bool ok) -> std::expected<int, std::string> {
        TRY(check(ok));
        return 1;
    };
    EXPECT_EQ(run(true), 1);
    EXPECT_EQ(run(false), std::unexpected("refused"));
}

TEST(Try, ANamedResultIsLeftWhole) {
    // Takes its argument by reference so that a move would show: the second TRY would read a
    // moved-from string and the caller's object would change.
    const auto twice = [](Text& named) -> Text {
        const std::string first = TRY(named);
        const std::string second = TRY(named);
        return first + second;
    };
    Text named("ab");
    EXPECT_EQ(twice(named), "abab");
    EXPECT_EQ(named, "ab");

    Text failed(std::unexpected("gone"));
    EXPECT_EQ(twice(failed), std::unexpected("gone"));
    EXPECT_EQ(failed, std::unexpected("gone"));
}

TEST(Try, MovesAValueThatCannotBeCopiedOutOfATemporary) {
    const auto make = [](int n) -> std::expected<std::unique_ptr<int>, std::string> {
        return std::make_unique<int>(n);
    };
    // A unique_ptr cannot be copied, so this compiles only if the value is moved out of the
    // temporary that make returns.
    const auto take = [&]() -> std::expected<int, std::string> {
        auto owned = TRY(make(7));
        return *owned;
    };
    EXPECT_EQ(take(), 7);
}
