/*
 * Checks what preview_look and set_compare make the core show, announce and save. Each test starts
 * with the core running and its own window in front, sends commands, and then reads the live
 * state, the `active` events and the looks sent to the screen. Reading the looks uses them up
 * while the events pile up, so tests drain the screen before the step they measure.
 */
#include "engine/active_json.hpp"
#include "ipc/command_harness.hpp"

namespace {
using nlohmann::json;

struct PreviewCommands : CommandTest {
    void SetUp() override {
        CommandTest::SetUp();
        start_core();
        // A preview shows only while the program's own window is in front.
        own_window_in_front();
    }
    // Holds every `active` event of the test so far, so a later check expects a growing count: 1
    // after compare goes on, 2 after it goes off.
    std::vector<std::string> active_payloads() {
        std::vector<std::string> payloads;
        for (const auto& [name, payload] : events())
            if (name == "active") payloads.push_back(payload);
        return payloads;
    }
};

}  // namespace

TEST_F(PreviewCommands, APreviewIsClampedShownAndAnnouncedButNeverSaved) {
    EXPECT_EQ(call("preview_look", {{"look", {{"saturation", 500}}}}), json(nullptr));
    const Look shown{.saturation = 300};
    EXPECT_EQ(live().preview, shown);
    // Kept in a local because a second looks_sent() would no longer return these looks.
    const auto sent = looks_sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].look, shown);
    ASSERT_EQ(active_payloads().size(), 1u);
    EXPECT_EQ(active_payloads()[0], compact_text(json_value(*live().last_active)));
    EXPECT_EQ(live().last_active->source, LookSource(EditingSource{}));

    EXPECT_EQ(settings(), default_config());
    EXPECT_EQ(saved_file(), std::nullopt);
}

TEST_F(PreviewCommands, TheSameLookTwiceIsAnnouncedOnce) {
    ASSERT_TRUE(call("preview_look", {{"look", {{"saturation", 150}}}}));
    // A null member counts as not given, so this is the same look as the one before and nothing is
    // sent or announced.
    ASSERT_TRUE(call("preview_look", {{"look", {{"saturation", 150}, {"vibrance", nullptr}}}}));
    EXPECT_EQ(active_payloads().size(), 1u);
    EXPECT_EQ(looks_sent().size(), 1u);
    // A look with only saturation given is the defaults with that saturation.
    EXPECT_EQ(live().preview, (Look{.saturation = 150}));
}

TEST_F(PreviewCommands, NoLookEndsThePreview) {
    // Neither a missing member, a null one, nor arguments that aren't an object hold a look. Each
    // round sets a fresh preview first, so that there is one to end.
    for (const json& args : {json::object(), json{{"look", nullptr}}, json::array(), json(nullptr)}) {
        SCOPED_TRACE(args.dump());
        ASSERT_TRUE(call("preview_look", {{"look", {{"gamma", 140}}}}));
        ASSERT_EQ(live().last_active->source, LookSource(EditingSource{}));
        EXPECT_EQ(call("preview_look", args), json(nullptr));
        EXPECT_EQ(live().preview, std::nullopt);
        EXPECT_EQ(live().last_active->source, LookSource(DefaultSource{}));
    }
}

TEST_F(PreviewCommands, AnEmptyLookPreviewsTheDefaults) {
    // An empty object is still a look, unlike null, so it starts a preview and doesn't end one.
    ASSERT_TRUE(call("preview_look", {{"look", json::object()}}));
    EXPECT_EQ(live().preview, Look{});
}

TEST_F(PreviewCommands, AnUnreadableLookKeepsThePreviewThatWas) {
    ASSERT_TRUE(call("preview_look", {{"look", {{"gamma", 140}}}}));
    const std::size_t announced = active_payloads().size();
    drain_screen();
    EXPECT_FALSE(call("preview_look", {{"look", {{"gamma", "high"}}}}));
    EXPECT_EQ(live().preview, (Look{.gamma = 140}));
    EXPECT_EQ(active_payloads().size(), announced);
    EXPECT_TRUE(drain_screen().empty());
}

TEST_F(PreviewCommands, APreviewThatDoesNotShowAnnouncesNothing) {
    // Another program in front: the preview is kept for later, the screen stays as it is.
    core->shared->live.with([](LiveState& live) { live.foreground = "game.exe"; });
    (void)apply_effective_look(*core->shared);
    // Discards what the change of foreground sent, leaving the checks below with the effect of
    // preview_look alone.
    drain_screen();
    EXPECT_EQ(call("preview_look", {{"look", {{"gamma", 140}}}}), json(nullptr));
    EXPECT_EQ(live().preview, (Look{.gamma = 140}));
    EXPECT_TRUE(active_payloads().empty());
    EXPECT_TRUE(drain_screen().empty());
}

TEST_F(PreviewCommands, CompareShowsTheNeutralPictureUntilSwitchedOff) {
    // Gives the default look a contrast of its own; otherwise the neutral picture and the default
    // look would be the same and the switch couldn't be seen.
    ASSERT_TRUE(call("set_default_look", {{"look", {{"contrast", 120}}}}));
    drain_screen();
    EXPECT_EQ(call("set_compare", {{"on", true}}), json(nullptr));
    EXPECT_TRUE(live().compare);
    EXPECT_EQ(live().last_active->source, LookSource(CompareSource{}));
    EXPECT_EQ(looks_sent().at(0).look, Look{});
    EXPECT_EQ(active_payloads().size(), 1u);

    EXPECT_EQ(call("set_compare", {{"on", false}}), json(nullptr));
    EXPECT_EQ(looks_sent().at(0).look, Look{.contrast = 120});
    EXPECT_EQ(active_payloads().size(), 2u);

    // Off while off: nothing new to show or say.
    EXPECT_EQ(call("set_compare", {{"on", false}}), json(nullptr));
    EXPECT_EQ(active_payloads().size(), 2u);
    EXPECT_TRUE(looks_sent().empty());
    EXPECT_EQ(saved_file(), config_to_pretty_json(settings()));  // written only by set_default_look
}
