// Which clicks open the tray menu, and the tray held in memory that Linux and the tests use.
#include "platform/tray_icon.hpp"

#include <gtest/gtest.h>

#include "platform/sim/memory_tray.hpp"

// Checks which icon events open the menu, and a notification area held in memory: what an icon
// shows, how events and choices reach its callbacks, which pictures are refused and what a lost
// taskbar does. The fixture's add() puts an icon into the area and collects what its callbacks
// receive. A test then holds two views of it: the TrayIcon, through which a program changes or
// removes the icon, and an entry of area.icons(), which plays the user and reads the state back.
// That entry stays usable after the TrayIcon is reset, so a test can see that the icon has gone.
TEST(TrayMenu, OnlyAReleasedRightButtonOrALeftOneWhenAskedOpensIt) {
    struct Case {
        const char* what;
        TrayIconEvent event;
        bool left_too;
        bool opens;
    };
    // Cases that must not open the menu ask for the left button too, except the one about not
    // asking. So their button, state or kind of event is what keeps the menu shut.
    const Case cases[] = {
        {"right up", TrayClick{MouseButton::right, ButtonState::up}, false, true},
        {"right down", TrayClick{MouseButton::right, ButtonState::down}, true, false},
        {"left up, left asked", TrayClick{MouseButton::left, ButtonState::up}, true, true},
        {"left up, left not asked", TrayClick{MouseButton::left, ButtonState::up}, false, false},
        {"left down, left asked", TrayClick{MouseButton::left, ButtonState::down}, true, false},
        {"middle up", TrayClick{MouseButton::middle, ButtonState::up}, true, false},
        {"right double click", TrayDoubleClick{MouseButton::right}, true, false},
        {"pointer move", TrayPointerMove{}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(opens_menu(c.event, c.left_too), c.opens);
    }
}

namespace {
struct MemoryTrayTest : testing::Test {
    MemoryTrayArea area;
    std::vector<TrayIconEvent> events;
    std::vector<std::string> chosen;

    std::unique_ptr<TrayIcon> add(TrayIconSetup setup) {
        // Both callbacks point at the fixture; the tests keep their icons in locals, which end
        // before it does.
        auto icon = area.add(std::move(setup), TrayIconCallbacks{
                                                   .on_icon = [this](const TrayIconEvent& e) { events.push_back(e); },
                                                   .on_menu = [this](const std::string& id) { chosen.push_back(id); },
                                               });
        EXPECT_TRUE(icon);
        // EXPECT_TRUE lets the function go on, so a refused icon is recorded as a failure and
        // comes back as null.
        return icon ? std::move(*icon) : nullptr;
    }
};

// Only "open" and "quit" can be chosen; the separator has no id.
const std::vector<TrayMenuEntry> menu = {TrayMenuLine{"open", "Open"}, TrayMenuSeparator{}, TrayMenuLine{"quit", "Quit"}};
}  // namespace

TEST_F(MemoryTrayTest, KeepsWhatTheIconShowsAndItsChanges) {
    const RgbaImage red{1, 1, {255, 0, 0, 255}};
    auto icon = add({.icon = red, .tooltip = "Tool", .menu = menu, .menu_on_left_click = false});
    // at(0) throws if nothing was added, where [0] would read past the end.
    const auto shown = area.icons().at(0);
    EXPECT_EQ(shown->icon(), red);
    EXPECT_EQ(shown->tooltip(), "Tool");
    EXPECT_EQ(shown->menu(), menu);
    EXPECT_FALSE(shown->menu_on_left_click());

    ASSERT_TRUE(icon->set_tooltip("Tool (paused)"));
    const std::vector<TrayMenuEntry> changed = {TrayMenuLine{"open", "Open it"}};
    // The new menu replaces the old one whole: the separator and "quit" are gone afterwards.
    ASSERT_TRUE(icon->set_menu(changed));
    EXPECT_EQ(shown->tooltip(), "Tool (paused)");
    EXPECT_EQ(shown->menu(), changed);

    icon.reset();
    EXPECT_FALSE(shown->present());
}

TEST_F(MemoryTrayTest, ClicksReachTheIconAndOpenTheMenuAsWindowsWould) {
    auto icon = add({.tooltip = "Tool", .menu = menu, .menu_on_left_click = false});
    const auto shown = area.icons().at(0);
    shown->play(TrayClick{MouseButton::left, ButtonState::down});
    shown->play(TrayClick{MouseButton::left, ButtonState::up});
    // Both halves of the left click reach on_icon, yet the count stays at 0 until the right button
    // is released.
    EXPECT_EQ(shown->menus_opened(), 0u);
    shown->play(TrayClick{MouseButton::right, ButtonState::up});
    EXPECT_EQ(shown->menus_opened(), 1u);
    EXPECT_EQ(events, (std::vector<TrayIconEvent>{TrayClick{MouseButton::left, ButtonState::down},
                                                  TrayClick{MouseButton::left, ButtonState::up},
                                                  TrayClick{MouseButton::right, ButtonState::up}}));
}

TEST_F(MemoryTrayTest, OnlyALineOfTheMenuCanBeChosenAndNothingOnceTheIconIsGone) {
    auto icon = add({.tooltip = "Tool", .menu = menu});
    const auto shown = area.icons().at(0);
    // A choice does not depend on the menu having been opened by a click first.
    EXPECT_TRUE(shown->choose("quit"));
    EXPECT_FALSE(shown->choose("pause"));
    icon.reset();
    // "open" is a line of the menu, so this refusal comes from the icon being gone, unlike that of
    // "pause".
    EXPECT_FALSE(shown->choose("open"));
    shown->play(TrayClick{MouseButton::left, ButtonState::up});
    EXPECT_EQ(chosen, std::vector<std::string>{"quit"});
    EXPECT_TRUE(events.empty());
}

TEST_F(MemoryTrayTest, RefusesAPictureThatDoesNotMatchItsSizeAsWindowsDoes) {
    // RGBA takes four bytes a pixel: 2x2 needs 16 and gets 12, 1x1 needs 4 and gets 5. The 0x0
    // picture does match its empty data and is refused all the same.
    const RgbaImage cases[] = {{2, 2, std::vector<uint8_t>(12, 0)}, {0, 0, {}}, {1, 1, std::vector<uint8_t>(5, 0)}};
    for (const auto& image : cases) {
        SCOPED_TRACE(std::to_string(image.width) + "x" + std::to_string(image.height));
        // Goes to the area directly, because the fixture's add() would count the refusal as a
        // failure.
        EXPECT_FALSE(area.add({.icon = image}, {}));
    }
    EXPECT_TRUE(area.icons().empty());
}

TEST_F(MemoryTrayTest, WithoutATaskbarAnIconWaitsForItAndComesBackAfterEachRestart) {
    area.lose_taskbar();
    auto icon = add({.tooltip = "Tool", .menu = menu});
    ASSERT_TRUE(icon) << "a notification area that is not up yet refuses nothing";
    const auto shown = area.icons().at(0);
    EXPECT_FALSE(shown->present());
    EXPECT_FALSE(shown->choose("quit")) << "nobody can click an icon that is not shown";
    // A change made while the icon is hidden is kept and shows once the taskbar is announced.
    ASSERT_TRUE(icon->set_tooltip("Tool (paused)"));

    area.announce_taskbar();
    EXPECT_TRUE(shown->present());
    EXPECT_EQ(shown->tooltip(), "Tool (paused)");
    EXPECT_TRUE(shown->choose("quit"));

    // Explorer ends and starts again.
    area.lose_taskbar();
    EXPECT_FALSE(shown->present());
    area.announce_taskbar();
    EXPECT_TRUE(shown->present());

    // The icon is still shown when it is taken away, so the announcement that follows could bring
    // it back if the area had kept it for return.
    icon.reset();
    area.announce_taskbar();
    EXPECT_FALSE(shown->present()) << "an icon taken away stays away";
}
