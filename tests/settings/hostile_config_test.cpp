// Mutated settings texts fed to the reader: it must answer every one, never crash, and
// whatever it accepts must survive its own round trip. Run under the sanitizers too.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "settings/config_json.hpp"

namespace {

std::string seed_text() {
    Config c;
    c.games = {{"game.exe", "Game \xC3\xA9", Look{.vibrance = 120, .brightness = -7}}};
    c.saved = {{"Night", Look{.gamma = 140}}};
    c.dark_boost.setups.push_back({"Two", {DarkTint::Fern, 60, 10, false}});
    return config_to_pretty_json(c);
}

std::string mutate(std::string text, std::mt19937& rng) {
    static const char pieces[] = "{}[],:\"\\0123456789-.eE truefalsenull\xC3\xFF";
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    const int edits = 1 + static_cast<int>(pick(4));
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const std::size_t at = pick(text.size());
        switch (pick(4)) {
            case 0: text[at] = pieces[pick(sizeof pieces - 1)]; break;
            case 1: text.erase(at, 1 + pick(8)); break;
            case 2: text.insert(at, 1, pieces[pick(sizeof pieces - 1)]); break;
            default: text.insert(at, text.substr(pick(text.size()), pick(40))); break;
        }
    }
    return text;
}

}  // namespace

TEST(HostileConfig, MutatedTextsNeverCrashTheReader) {
    std::mt19937 rng(20261231);
    const std::string seed = seed_text();
    int accepted = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string text = mutate(seed, rng);
        auto read = config_from_text(text);
        if (!read) continue;
        ++accepted;
        auto again = config_from_text(config_to_pretty_json(*read));
        ASSERT_TRUE(again) << text;
        EXPECT_EQ(*again, *read) << text;
    }
    // Some mutations (inside strings, digits) still read; the round trip must have been tried.
    EXPECT_GT(accepted, 0);
}

TEST(HostileConfig, DeepNestingIsAReadingFailure) {
    for (const char* open : {"[", "{\"a\":"}) {
        std::string text;
        for (int i = 0; i < 100000; ++i) text += open;
        EXPECT_FALSE(config_from_text(text));
    }
}
