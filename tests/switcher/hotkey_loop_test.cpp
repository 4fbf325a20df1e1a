// The hotkey loop's passes on a scripted desktop: keys pressed and released between passes.
#include "switcher/hotkey_loop.hpp"

#include <gtest/gtest.h>

#include "engine/effective_look.hpp"
#include "settings/config_json.hpp"
#include "switcher/switcher_world.hpp"

namespace {

// Drives the hotkey loop one pass at a time, with no thread or real keyboard. A test sets which
// keys are watched, presses or releases them on the scripted desktop, and calls pass; nothing
// reacts to a key until then. The loop compares each pass with the one before, so a press acts
// once however long it lasts. Results are read from the settings, the live state, the saved file,
// the events, the colour messages, and the tray and window callbacks. Reading events or messages
// empties them.
constexpr uint32_t mouse5 = 6;
constexpr uint32_t middle = 4;
constexpr uint32_t f8 = 0x77;
constexpr uint32_t pause_key = 0x13;
constexpr uint32_t home = 36;
constexpr uint32_t compare_key = 0x43;
constexpr uint32_t crosshair_key = 0x78;

struct HotkeyPasses : SwitcherWorld {
    // Empty unless a test sets it, so keys pressed on the scripted desktop reach the loop through
    // the keyboard state instead.
    RawKeyTable raw_keys;
    std::vector<bool> tray_pause;
    int window_toggles = 0;
    // Declared last: members are built in order, and the loop keeps the address of raw_keys while
    // its callbacks write to tray_pause and window_toggles.
    HotkeyLoop loop{HotkeyLoopParts{shared, platform.keyboard, &raw_keys, events, overlay,
                                    KeyActions{[this](bool enabled) { tray_pause.push_back(enabled); },
                                               [this] { ++window_toggles; }}}};

    void SetUp() override {
        SwitcherWorld::SetUp();
        // Nothing watched unless a test says so, and a picture already on screen.
        settings([](Config& c) { c.hotkeys = {0, 0, 0}; });
        apply_effective_look(*shared);
        // Drops the message of that first picture, so later reads show only what the passes sent.
        sent();
    }
    void press(uint32_t key) {
        on_desktop([&](LiveDesktopState& d) { d.keys_down.insert(key); });
    }
    void release(uint32_t key) {
        on_desktop([&](LiveDesktopState& d) { d.keys_down.erase(key); });
    }
    // Returns how long the loop wants to wait before its next pass; most tests ignore it.
    std::chrono::milliseconds pass() { return loop.pass(); }
    // Presses the key for one pass and releases it for the next.
    void tap(uint32_t key) {
        // Both passes matter. Without the one after the release, the loop would still take the key
        // as held and miss the next press.
        press(key);
        pass();
        release(key);
        pass();
    }
    // The boost of the last Apply message, emptying the queue. An empty answer means that the last
    // Apply carried no boost, or that there was no Apply.
    std::optional<BoostLook> boost_sent() {
        std::optional<BoostLook> boost;
        for (const ColorMsg& m : sent())
            if (const auto* apply = std::get_if<color_msg::Apply>(&m)) boost = apply->boost;
        return boost;
    }
    // Collects every zoom level in the order sent, so a repeated message shows up as an extra
    // entry. Other messages are dropped with them.
    std::vector<float> zooms_sent() {
        std::vector<float> levels;
        for (const ColorMsg& m : sent())
            if (const auto* zoom = std::get_if<color_msg::Zoom>(&m)) levels.push_back(zoom->level);
        return levels;
    }
};

}  // namespace

TEST_F(HotkeyPasses, DarkBoostFollowsItsKeyHeldOrToggled) {
    // Hold runs first and leaves the key up and the boost off, which is where the toggle round
    // must begin.
    for (const bool toggle : {false, true}) {
        SCOPED_TRACE(toggle ? "toggle" : "hold");
        settings([&](Config& c) {
            c.dark_boost.enabled = true;
            c.dark_boost.key = mouse5;
            c.dark_boost.toggle = toggle;
        });
        press(mouse5);
        pass();
        EXPECT_TRUE(live_now().boost_key_on);
        EXPECT_EQ(boost_sent(), BoostLook{});
        // The order is part of the check: the key report comes before the news of the changed
        // picture.
        EXPECT_EQ(events->take_names(), (std::vector<std::string>{"keys-seen", "active"}));

        release(mouse5);
        pass();
        // The release ends a held boost but leaves a toggled one on.
        EXPECT_EQ(live_now().boost_key_on, toggle);
        if (toggle) {
            // In toggle mode the release changes nothing on screen, so only the key report goes
            // out. The second press then switches the boost off.
            EXPECT_TRUE(sent().empty());
            EXPECT_EQ(events->take_names(), std::vector<std::string>{"keys-seen"});
            tap(mouse5);
            EXPECT_FALSE(live_now().boost_key_on);
        }
        EXPECT_EQ(boost_sent(), std::nullopt);
        // Clears what the switching off told, so the next round's exact event list starts empty.
        events->take();
    }
}

TEST_F(HotkeyPasses, ZoomFollowsItsKeyHeldOrToggled) {
    for (const bool toggle : {false, true}) {
        SCOPED_TRACE(toggle ? "toggle" : "hold");
        settings([&](Config& c) {
            c.zoom.enabled = true;
            c.zoom.key = middle;
            c.zoom.toggle = toggle;
            c.zoom.level = 250;
        });
        press(middle);
        pass();
        EXPECT_TRUE(live_now().zoom_key_on);
        // The setting is a percentage and the message a factor: 250 becomes 2.5.
        EXPECT_EQ(zooms_sent(), std::vector<float>{2.5f});
        release(middle);
        pass();
        EXPECT_EQ(live_now().zoom_key_on, toggle);
        if (toggle) {
            // Held over several passes, one press flips it once.
            press(middle);
            pass();
            pass();
            EXPECT_FALSE(live_now().zoom_key_on);
            release(middle);
            pass();
        }
        // Switching off is sent as level 1.0, exactly once: on release when held, on the second
        // press when toggled. A message for each pass would make this list longer.
        EXPECT_EQ(zooms_sent(), std::vector<float>{1.0f});
        EXPECT_FALSE(live_now().zoom_key_on);
    }
}

TEST_F(HotkeyPasses, KeysSeenTellsWhichOfTheBoostAndZoomKeysAreDown) {
    settings([](Config& c) {
        c.dark_boost.enabled = true;
        c.dark_boost.key = mouse5;
        c.zoom.enabled = true;
        c.zoom.key = middle;
    });
    press(middle);
    pass();
    auto seen = events->take();
    ASSERT_FALSE(seen.empty());
    // Only the first event is compared, since a change of picture may be told after it.
    EXPECT_EQ(seen[0], (RecordedEvent{"keys-seen", R"({"boost":false,"zoom":true})"}));
    pass();
    // The key is still down but nothing changed, so the pass is silent.
    EXPECT_TRUE(events->take().empty());
    press(mouse5);
    pass();
    seen = events->take();
    ASSERT_FALSE(seen.empty());
    // The middle button was never released, so both keys are reported down.
    EXPECT_EQ(seen[0], (RecordedEvent{"keys-seen", R"({"boost":true,"zoom":true})"}));
}

TEST_F(HotkeyPasses, SwitchingAFeatureOffWhileItsKeyIsHeldEndsItWithinOnePass) {
    for (const bool boost : {true, false}) {
        SCOPED_TRACE(boost ? "dark boost" : "zoom");
        settings([&](Config& c) {
            // Only the switches are set here, not the keys: the test relies on mouse5 and middle
            // already being the keys of dark boost and zoom.
            c.dark_boost.enabled = boost;
            c.zoom.enabled = !boost;
            c.hotkeys.hide = home;  // something still watched
        });
        press(boost ? mouse5 : middle);
        pass();
        ASSERT_TRUE(boost ? live_now().boost_key_on : live_now().zoom_key_on);
        events->take();

        // The conditional picks the switch itself, not a copy, so the assignment turns off this
        // round's feature. The key stays down, which leaves the setting as the only reason for the
        // feature to end.
        settings([&](Config& c) { (boost ? c.dark_boost.enabled : c.zoom.enabled) = false; });
        pass();
        EXPECT_FALSE(live_now().boost_key_on);
        EXPECT_FALSE(live_now().zoom_key_on);
        const auto told = events->take_names();
        // Searched for anywhere in the list, because other events may come with it.
        EXPECT_NE(std::find(told.begin(), told.end(), "active"), told.end());
        // Both rounds share one desktop and loop, so the key must be up, and seen up, before the
        // other feature is tried.
        release(boost ? mouse5 : middle);
        pass();
        events->take();
    }
}

TEST_F(HotkeyPasses, TheNextSetupKeyStepsRoundTheSetupsAndSaysWhichOne) {
    settings([](Config& c) {
        c.dark_boost.enabled = true;
        c.dark_boost.next_key = f8;
        c.dark_boost.setups = {{"Cave", {}}, {"Night \"Ops\"", {}}, {"Storm", {}}};
        // The last of three setups, so the step has to wrap: from index 2 to 0, which is Cave.
        c.dark_boost.current = 2;
    });
    press(f8);
    pass();
    pass();  // still held: no second step
    const Config now = shared->settings_copy();
    EXPECT_EQ(now.dark_boost.current, 0u);
    // The step is saved at once, and the file must hold the same settings as memory.
    EXPECT_EQ(files->read_file(config_path), config_to_pretty_json(now));
    std::string config_json;
    write_config_json(now, config_json);
    // The whole list is compared, so the second pass with the key held must have added nothing.
    // The changed settings are told before the setup's name, and there is no key report because f8
    // is neither the boost nor the zoom key.
    EXPECT_EQ(events->take(), (std::vector<RecordedEvent>{{"config-changed", config_json}, {"boost-setup", R"("Cave")"}}));

    release(f8);
    pass();
    tap(f8);
    EXPECT_EQ(shared->settings_copy().dark_boost.current, 1u);
    // The name travels as a JSON string, so its inner quotes arrive escaped.
    EXPECT_EQ(events->take().back(), (RecordedEvent{"boost-setup", R"("Night \"Ops\"")"}));
}

TEST_F(HotkeyPasses, TheNextSetupKeyDoesNothingWithOneSetupOrWithDarkBoostOff) {
    struct Case {
        const char* name;
        bool enabled;
        std::size_t setups;
    };
    for (const Case c : {Case{"one setup", true, 1}, Case{"dark boost off", false, 3}}) {
        SCOPED_TRACE(c.name);
        settings([&](Config& config) {
            config.dark_boost.enabled = c.enabled;
            config.dark_boost.next_key = f8;
            config.dark_boost.setups.assign(c.setups, BoostSetup{"Setup", {}});
            config.dark_boost.current = 0;
            // With dark boost off, nothing else would be in use and the loop would idle without
            // reading keys. The hide key keeps it reading, so the f8 press is really seen and
            // turned down.
            config.hotkeys.hide = home;
        });
        const Config before = shared->settings_copy();
        tap(f8);
        EXPECT_EQ(shared->settings_copy(), before);
        // No file at all: a step that did nothing must not save either.
        EXPECT_FALSE(files->read_file(config_path));
        EXPECT_TRUE(events->take().empty());
    }
}

TEST_F(HotkeyPasses, ThePauseKeySavesUpdatesTheTrayAndTellsThePicture) {
    settings([](Config& c) { c.hotkeys.pause = pause_key; });
    tap(pause_key);
    Config now = shared->settings_copy();
    EXPECT_FALSE(now.enabled);
    EXPECT_EQ(files->read_file(config_path), config_to_pretty_json(now));
    // The tray is given the new enabled state, so false means paused.
    EXPECT_EQ(tray_pause, std::vector<bool>{false});
    auto told = events->take();
    // Two events for a whole tap: the press causes both and the release adds none.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].name, "config-changed");
    EXPECT_EQ(told[1].name, "active");
    EXPECT_NE(told[1].payload.find(R"("source":{"kind":"paused"})"), std::string::npos) << told[1].payload;

    tap(pause_key);
    EXPECT_TRUE(shared->settings_copy().enabled);
    EXPECT_EQ(tray_pause, (std::vector<bool>{false, true}));
    told = events->take();
    ASSERT_EQ(told.size(), 2u);
    // With no game set up, resuming goes back to the default look.
    EXPECT_NE(told[1].payload.find(R"("source":{"kind":"default"})"), std::string::npos) << told[1].payload;
}

TEST_F(HotkeyPasses, TheCompareKeyShowsTheNeutralPictureWhileHeld) {
    const Look tuned{.gamma = 130};
    settings([&](Config& c) {
        c.default_look = tuned;
        c.hotkeys.compare = compare_key;
    });
    apply_effective_look(*shared);
    sent();

    press(compare_key);
    pass();
    EXPECT_TRUE(live_now().compare);
    // Compare is a source of its own, so the neutral picture isn't mistaken for the default look.
    EXPECT_EQ(live_now().last_active->source, LookSource{CompareSource{}});
    release(compare_key);
    pass();
    EXPECT_FALSE(live_now().compare);
    EXPECT_EQ(live_now().last_active->look, tuned);

    // A compare view switched on by the command ends when the key is released.
    live([](LiveState& l) { l.compare = true; });
    apply_effective_look(*shared);
    // The key is up and was up before. Only the change from down to up ends the compare view, so a
    // pass without it must leave the command's view alone.
    pass();
    EXPECT_TRUE(live_now().compare);
    tap(compare_key);
    EXPECT_FALSE(live_now().compare);
    EXPECT_EQ(live_now().last_active->look, tuned);
}

TEST_F(HotkeyPasses, TheHideKeyTogglesTheMainWindowOncePerPress) {
    settings([](Config& c) { c.hotkeys.hide = home; });
    press(home);
    pass();
    pass();
    // Two passes with the key down count as one press.
    EXPECT_EQ(window_toggles, 1);
    release(home);
    pass();
    tap(home);
    EXPECT_EQ(window_toggles, 2);
}

TEST_F(HotkeyPasses, TheCrosshairKeyHidesAndShowsTheOverlayWhileTheCrosshairIsOn) {
    settings([](Config& c) {
        c.crosshair.enabled = true;
        c.crosshair.key = crosshair_key;
    });
    // Shows the overlay before any key is pressed, so that the first tap has something to hide.
    update_crosshair_window(*overlay, *shared);
    ASSERT_TRUE(desktop_now().overlay.visible);

    tap(crosshair_key);
    EXPECT_TRUE(live_now().crosshair_hidden);
    EXPECT_FALSE(desktop_now().overlay.visible);
    tap(crosshair_key);
    EXPECT_FALSE(live_now().crosshair_hidden);
    EXPECT_TRUE(desktop_now().overlay.visible);

    settings([](Config& c) {
        c.crosshair.enabled = false;
        // With the crosshair off its key is no reason to read keys, so another watched key keeps
        // the loop reading and the ignored tap means something.
        c.hotkeys.hide = home;
    });
    tap(crosshair_key);
    EXPECT_FALSE(live_now().crosshair_hidden);
}

TEST_F(HotkeyPasses, RawInputIsAskedFirstAndTheKeyStateOnlyForWhatItDoesntShow) {
    settings([](Config& c) {
        c.dark_boost.enabled = true;
        c.dark_boost.key = mouse5;
    });
    raw_keys.set(mouse5, true);
    pass();
    EXPECT_TRUE(live_now().boost_key_on);
    // Raw input already says the key is down, so the keyboard state isn't asked at all.
    EXPECT_EQ(desktop_now().key_reads, 0);

    raw_keys.set(mouse5, false);
    press(mouse5);
    pass();
    EXPECT_TRUE(live_now().boost_key_on);
    // Raw input shows the key up, so the keyboard state gets one question. The count of 1 also
    // shows that unset keys, with code 0, aren't asked about.
    EXPECT_EQ(desktop_now().key_reads, 1);

    // Codes past the raw table are asked of the key state.
    settings([](Config& c) { c.dark_boost.key = 300; });
    // Releases the old key, so that only code 300 can keep the boost on.
    release(mouse5);
    press(300);
    pass();
    EXPECT_TRUE(live_now().boost_key_on);
}

TEST_F(HotkeyPasses, TheLoopSlowsDownWhileNoKeyIsInUse) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*change)(Config&);
        std::chrono::milliseconds want;
    };
    const Case cases[] = {
        {"nothing in use", [](Config&) {}, keys_idle_period},
        {"the crosshair on, without a key", [](Config& c) { c.crosshair.enabled = true; }, keys_idle_period},
        {"a crosshair key, with the crosshair off", [](Config& c) { c.crosshair.key = crosshair_key; }, keys_idle_period},
        {"the crosshair on with a key",
         [](Config& c) {
             c.crosshair.enabled = true;
             c.crosshair.key = crosshair_key;
         },
         keys_poll_period},
        {"dark boost on", [](Config& c) { c.dark_boost.enabled = true; }, keys_poll_period},
        {"zoom on", [](Config& c) { c.zoom.enabled = true; }, keys_poll_period},
        {"a pause key", [](Config& c) { c.hotkeys.pause = pause_key; }, keys_poll_period},
        {"a compare key", [](Config& c) { c.hotkeys.compare = compare_key; }, keys_poll_period},
        {"a hide key", [](Config& c) { c.hotkeys.hide = home; }, keys_poll_period},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings([&](Config& config) {
            // Starts each case from fresh settings, or a feature switched on by one case would
            // still be on in the next. The hotkeys are cleared before the change, so a case can
            // set its own.
            config = Config{};
            config.hotkeys = {0, 0, 0};
            c.change(config);
        });
        on_desktop([](LiveDesktopState& d) { d.key_reads = 0; });
        EXPECT_EQ(pass(), c.want);
        if (c.want == keys_idle_period) {
            // An idle pass must not read a single key, besides asking for the longer wait.
            EXPECT_EQ(desktop_now().key_reads, 0);
        }
    }
    // Pins the periods themselves: about 60 passes a second while a key is in use, and 4 a second
    // when idle.
    EXPECT_EQ(keys_poll_period, std::chrono::milliseconds(16));
    EXPECT_EQ(keys_idle_period, std::chrono::milliseconds(250));
}
