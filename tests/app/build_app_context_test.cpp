// The application's fixed description.
#include "app/build_app_context.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

// Each field is compared with a literal, so a changed name, version or window size must be changed
// here too.
TEST(AppContext, NamesTheApplicationAndDeclaresItsMainWindowHidden) {
    const AppContext context = generate_app_context();
    EXPECT_EQ(context.product_name, "Brivel Hueloft");
    EXPECT_EQ(context.version, "1.0.0");
    EXPECT_EQ(context.identifier, "app.brivel.hueloft");
    // The count is asserted, not just expected, because front() on an empty vector is undefined.
    ASSERT_EQ(context.windows.size(), 1u);
    const WindowDeclaration& main = context.windows.front();
    EXPECT_EQ(main.label, "main");
    EXPECT_EQ(main.width, 1240);
    EXPECT_EQ(main.height, 820);
    EXPECT_TRUE(main.centered);
    EXPECT_FALSE(main.visible) << "start-up decides whether it is shown";
}

// The builder is handed over as a callable and its result comes back through the new thread;
// calling the same function directly gives the values to compare with.
TEST(AppContext, IsBuiltOnAThreadOfItsOwnWithTheSameResult) {
    const auto built = build_app_context(generate_app_context);
    ASSERT_TRUE(built) << built.error().sentence;
    const AppContext direct = generate_app_context();
    EXPECT_EQ(built->identifier, direct.identifier);
    EXPECT_EQ(built->version, direct.version);
    EXPECT_EQ(built->default_window_icon, direct.default_window_icon);
}

TEST(AppContext, AFailureOnItsThreadAndAThreadThatCannotStartEachEndTheProgramTheirOwnWay) {
    const auto thrown = build_app_context([]() -> AppContext { throw std::runtime_error("no icon"); });
    ASSERT_FALSE(thrown);
    EXPECT_EQ(thrown.error().kind, ContextFailure::Kind::failed_inside);
    EXPECT_EQ(thrown.error().sentence, "building the application context failed: no icon");
    EXPECT_EQ(thrown.error().exit_code(), 101);

    // Stays false unless the callable runs, which shows that a thread that fails to start never
    // falls back to building the context on the caller's thread.
    bool ran = false;
    const auto unstarted = build_app_context(
        [&] {
            ran = true;
            return AppContext{};
        },
        std::numeric_limits<std::size_t>::max() / 2);
    ASSERT_FALSE(unstarted);
    EXPECT_FALSE(ran);
    EXPECT_EQ(unstarted.error().kind, ContextFailure::Kind::thread_not_started);
    // Only the start of the sentence is fixed; what follows the colon is left open and printed if
    // the check fails.
    EXPECT_TRUE(unstarted.error().sentence.starts_with("unable to create thread with 8MiB stack: "))
        << unstarted.error().sentence;
    EXPECT_NE(unstarted.error().exit_code(), 101);
}

#ifdef _WIN32
#include <windows.h>

// The test program carries the executable's resources, so it finds the icon as the
// program does.
TEST(AppContext, TheDefaultWindowIconIsTheProgramsOwnAtTheSystemsIconSize) {
    const auto icon = generate_app_context().default_window_icon;
    ASSERT_TRUE(icon);
    EXPECT_TRUE(well_formed(*icon));
    // GetSystemMetrics answers 0 when it fails, and 32 is expected then.
    const int size = GetSystemMetrics(SM_CXICON) > 0 ? GetSystemMetrics(SM_CXICON) : 32;
    EXPECT_EQ(icon->width, static_cast<uint32_t>(size));
    EXPECT_EQ(icon->height, icon->width);
    // Four bytes a pixel, row by row, alpha last: in a 32 by 32 icon the centre (16, 16) has its
    // alpha at (16 * 32 + 16) * 4 + 3 = 2115.
    const auto alpha_at = [&](uint32_t x, uint32_t y) { return icon->rgba[(y * icon->width + x) * 4 + 3]; };
    EXPECT_EQ(alpha_at(0, 0), 0) << "the rounded corner shows through";
    EXPECT_EQ(alpha_at(icon->width / 2, icon->height / 2), 255);
    // The logo's dark violet ground, red and blue in their places.
    const std::size_t ground = (static_cast<std::size_t>(icon->height / 2) * icon->width + 3) * 4;
    // Red is at `ground` and blue two bytes on, so an icon left in BGRA order would turn this
    // comparison round.
    EXPECT_LT(icon->rgba[ground], icon->rgba[ground + 2]);
}
#endif
