// The crosshair overlay window kept in step: when it is wanted, where it goes, and that
// it is drawn and hidden only when needed.
#include "crosshair/crosshair_overlay.hpp"

#include <gtest/gtest.h>

#include "crosshair/figure_raster.hpp"
#include "switcher/switcher_world.hpp"

namespace {

// Runs update_crosshair_window against a simulated desktop and checks both the state the window
// ends in and the calls made to get there. A test changes the settings, the live state or the
// desktop, calls update(), then reads the result from desktop_now() or overlay_calls(). Reading
// overlay_calls() also empties it, so each count covers the updates since the previous read. SetUp
// switches the crosshair on, so a test starts with the window wanted but not yet made.
struct OverlayUpdates : SwitcherWorld {
    void SetUp() override {
        SwitcherWorld::SetUp();
        settings([](Config& c) { c.crosshair.enabled = true; });
    }
    void update() { update_crosshair_window(*overlay, *shared); }
    bool visible() { return desktop_now().overlay.visible; }
};

}  // namespace

TEST_F(OverlayUpdates, ShownOnlyWhenColoursAreOnTheCrosshairIsOnAndAGameIsInFrontIfAsked) {
    // The defaults describe a wanted crosshair over the desktop, so a row names just the inputs
    // that depart from that, and its answer.
    struct Case {
        const char* name;
        bool colours_on = true;
        bool crosshair_on = true;
        bool only_in_game = false;
        bool hidden_by_key = false;
        // No value stands for a foreground program that couldn't be determined, which is a
        // different case from a known program that isn't a game.
        std::optional<std::string> foreground = "explorer.exe";
        bool fullscreen = false;
        bool want;
    };
    // With only_in_game set, either a listed program or a fullscreen one is enough. The program's
    // own window is the exception: fullscreen doesn't count there, while an unknown foreground
    // that is fullscreen does.
    const Case cases[] = {
        {.name = "everywhere, the desktop in front", .want = true},
        {.name = "colours paused", .colours_on = false, .want = false},
        {.name = "crosshair off", .crosshair_on = false, .want = false},
        {.name = "hidden by its key", .hidden_by_key = true, .want = false},
        {.name = "only in game, the desktop in front", .only_in_game = true, .want = false},
        {.name = "only in game, a listed game in front", .only_in_game = true, .foreground = "skyreach.exe", .want = true},
        {.name = "only in game, a fullscreen program", .only_in_game = true, .fullscreen = true, .want = true},
        {.name = "only in game, the program itself fullscreen",
         .only_in_game = true,
         .foreground = own_exe,
         .fullscreen = true,
         .want = false},
        {.name = "only in game, nothing known but fullscreen",
         .only_in_game = true,
         .foreground = std::nullopt,
         .fullscreen = true,
         .want = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The world carries over from row to row, so each row writes all of its inputs; one left
        // out would keep the previous row's value.
        settings([&](Config& config) {
            config.enabled = c.colours_on;
            config.crosshair.enabled = c.crosshair_on;
            config.crosshair.only_in_game = c.only_in_game;
            // Makes skyreach.exe count as a game without being fullscreen; explorer.exe isn't
            // listed and needs the fullscreen flag.
            config.games = {{"skyreach.exe", "Skyreach", {}}};
        });
        live([&](LiveState& l) {
            l.foreground = c.foreground;
            l.fullscreen = c.fullscreen;
            l.crosshair_hidden = c.hidden_by_key;
        });
        update();
        EXPECT_EQ(visible(), c.want);
    }
}

TEST_F(OverlayUpdates, TheWindowIsMadeWhenFirstWantedAndHiddenOnceWhenNoLongerWanted) {
    // SetUp switched the crosshair on, so it has to go off before the first update, or that update
    // would make the window.
    settings([](Config& c) { c.crosshair.enabled = false; });
    update();
    EXPECT_FALSE(desktop_now().overlay.exists);

    settings([](Config& c) { c.crosshair.enabled = true; });
    update();
    auto calls = overlay_calls();
    // The order matters as much as the count: the picture is in place before the window is shown,
    // so no empty window appears.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<OverlayCreated>(calls[0]));
    EXPECT_TRUE(std::holds_alternative<OverlayDrawn>(calls[1]));
    EXPECT_TRUE(std::holds_alternative<OverlayShown>(calls[2]));

    settings([](Config& c) { c.enabled = false; });
    // The second update finds the window already hidden and must add no call, which is why the two
    // together leave a single OverlayHidden.
    update();
    update();
    calls = overlay_calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<OverlayHidden>(calls[0]));
}

// Separates moving from drawing: an offset changes where the window goes, while a colour or a
// scale changes its pixels.
TEST_F(OverlayUpdates, ThePictureIsDrawnAgainOnlyWhenItWouldLookDifferent) {
    update();
    update();
    settings([](Config& c) { c.crosshair.offset_x = 40; });
    update();
    auto calls = overlay_calls();
    // Three updates have run since the start. The first draws; the repeat and the move by 40 reuse
    // that picture.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const OverlayCall& call) { return std::holds_alternative<OverlayDrawn>(call); }), 1);
    // Each wanted update shows the window again, even with nothing changed, so the count is one
    // per update.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const OverlayCall& call) { return std::holds_alternative<OverlayShown>(call); }), 3);

    settings([](Config& c) { c.crosshair.color = "#ff0000"; });
    update();
    calls = overlay_calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<OverlayDrawn>(calls[0]));
    Crosshair red;
    red.enabled = true;
    red.color = "#ff0000";
    // The offset set earlier is still in the settings, so the expected crosshair carries it too.
    red.offset_x = 40;
    EXPECT_EQ(desktop_now().overlay.picture, draw_figure(crosshair_figure(red, overlay_box), overlay_box, 300));

    // A new scale is a new size, so a new picture.
    on_desktop([](LiveDesktopState& d) { d.monitors.front().scale = 2.0; });
    update();
    calls = overlay_calls();
    ASSERT_EQ(calls.size(), 2u);
    // The side is 240 times the scale, so scale 2 asks for 240 × 2 = 480 pixels in place of the
    // 300 drawn before.
    EXPECT_EQ(calls[0], (OverlayCall{OverlayDrawn{480, 480}}));
}

TEST_F(OverlayUpdates, AWindowDestroyedFromOutsideIsMadeAndDrawnAgainWhenNextWanted) {
    update();
    // Clears what the desktop holds without telling the overlay. The settings stay the same, so a
    // remembered "already drawn" must not survive the loss of the window.
    on_desktop([](LiveDesktopState& d) {
        d.overlay.exists = false;
        d.overlay.visible = false;
        d.overlay.picture.reset();
    });
    (void)overlay_calls();
    update();
    const auto calls = overlay_calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<OverlayCreated>(calls[0]));
    EXPECT_TRUE(std::holds_alternative<OverlayDrawn>(calls[1])) << "the new window has no picture of its own";
    EXPECT_TRUE(std::holds_alternative<OverlayShown>(calls[2]));
    EXPECT_TRUE(desktop_now().overlay.picture);
}

TEST_F(OverlayUpdates, PlacedAtTheMonitorsCentrePlusTheOffsetsAtItsScale) {
    struct Case {
        const char* name;
        // Holds the left, top, right and bottom edges, not a size: the last row's monitor runs
        // from -1920 to 0 and is 1920 wide.
        ScreenRect monitor;
        double scale;
        int16_t offset_x, offset_y;
        // Left, top and side of the square window, in screen pixels.
        OverlayPlacement want;
    };
    // The side is 240 × scale, and the offsets are scaled before they are added to the centre. At
    // 1.25 the side is 300, and -400 becomes -500: 960 - 500 - 150 = 310, and 540 - 50 - 150 =
    // 340. On the monitor left of the origin the centre is (-960, 340), so 5 and 7 give -960 + 5 -
    // 120 = -1075 and 340 + 7 - 120 = 227.
    const Case cases[] = {
        {"centred at scale 1", {0, 0, 1920, 1080}, 1.0, 0, 0, {840, 420, 240}},
        // The window's centre lies 15 pixels right of the monitor's: 960 + 15 = 795 + 180.
        {"offset 10 at scale 1.5", {0, 0, 1920, 1080}, 1.5, 10, 0, {795, 360, 360}},
        {"offsets up and to the left", {0, 0, 1920, 1080}, 1.25, -400, -40, {310, 340, 300}},
        {"a monitor away from the origin", {-1920, -200, 0, 880}, 1.0, 5, 7, {-1075, 227, 240}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(overlay_placement({c.monitor, c.scale}, c.offset_x, c.offset_y), c.want);
    }

    // Repeats the scale 1.5 row through a whole update, to show that the monitor's scale and the
    // configured offset reach the placement.
    on_desktop([](LiveDesktopState& d) { d.monitors = {{{0, 0, 1920, 1080}, 1.5}}; });
    settings([](Config& c) { c.crosshair.offset_x = 10; });
    update();
    EXPECT_EQ(desktop_now().overlay.placement, (OverlayPlacement{795, 420 - 60, 360}));
}

TEST_F(OverlayUpdates, WithoutAMonitorTheWindowIsNotPlaced) {
    on_desktop([](LiveDesktopState& d) { d.monitors.clear(); });
    update();
    const auto calls = overlay_calls();
    // The window is made before a monitor is looked for; without one there is neither a size to
    // draw at nor a place to show it.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<OverlayCreated>(calls[0]));
    EXPECT_FALSE(visible());
}

TEST_F(OverlayUpdates, AWindowThatCantBeMadeIsLoggedAndTriedAgainNextTime) {
    // The error stays set until it is reset, so each attempt to make the window fails in the
    // meantime.
    on_desktop([](LiveDesktopState& d) { d.overlay.create_error = "Not enough memory resources are available. (error 8)"; });
    update();
    EXPECT_EQ(log_text(), "2026-03-07 09:05:01 crosshair window: Not enough memory resources are available. (error 8)\n");
    // A failed creation isn't recorded as a call, and neither drawing nor showing is attempted
    // after it.
    EXPECT_TRUE(overlay_calls().empty());
    // Never shown, so nothing to hide.
    settings([](Config& c) { c.crosshair.enabled = false; });
    update();
    EXPECT_TRUE(overlay_calls().empty());

    on_desktop([](LiveDesktopState& d) { d.overlay.create_error.reset(); });
    settings([](Config& c) { c.crosshair.enabled = true; });
    // The failure is not remembered: once creation works again, a single update brings the window
    // up.
    update();
    EXPECT_TRUE(visible());
}
