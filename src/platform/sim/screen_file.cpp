/*
 * Writes the simulated screen out as one line of JSON. screen_text builds the whole document in
 * memory, and ScreenFile::write passes it on to replace the file in one go. The ordered JSON type
 * keeps members in the order they are added here, so the same screen gives the same text.
 */
#include "platform/sim/screen_file.hpp"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/sim/whole_file.hpp"

namespace {
using nlohmann::ordered_json;

// The float's shortest decimal form, so that 0.1f reads back as 0.1 and not as the
// double nearest to it.
double shortest(float value) {
    // The shortest form of a float fits well within 32 characters, so the result is not checked
    // for lack of room.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double number = 0;
    // Widening 0.1f directly would print 0.10000000149011612; reading its text back as a double
    // prints 0.1.
    std::from_chars(text, written.ptr, number);
    return number;
}
}  // namespace

std::string screen_text(const SimScreen& screen) {
    // Made an array explicitly, so that a screen without displays gives [] and not null.
    ordered_json displays = ordered_json::array();
    for (const auto& d : screen.displays) {
        const SimMode& mode = d.shown.mode;
        const ordered_json hdr = d.shown.hdr ? ordered_json(*d.shown.hdr) : ordered_json(nullptr);
        displays.push_back({{"device", d.device},
                            {"ramp", d.ramp},
                            {"mode", {{"width", mode.width}, {"height", mode.height}, {"bits", mode.bits}, {"hz", mode.hz}}},
                            {"stretch", d.shown.stretch},
                            {"hdr", hdr},
                            {"stored", d.shown.stored}});
    }
    // Stays null while no colour effect is set, which a reader can tell from an effect whose
    // numbers are all zero.
    ordered_json effect = nullptr;
    if (screen.color_effect) {
        effect = ordered_json::array();
        for (float value : *screen.color_effect) effect.push_back(shortest(value));
    }
    ordered_json vibrance = ordered_json::array();
    for (const auto& v : screen.vibrance) {
        const ordered_json name = v.name ? ordered_json(*v.name) : ordered_json(nullptr);
        vibrance.push_back({{"name", name}, {"level", v.level}});
    }
    const ordered_json transform = {{"level", shortest(screen.transform.level)},
                                    {"x", screen.transform.x},
                                    {"y", screen.transform.y}};
    const ordered_json all = {{"displays", displays},
                              {"colorEffect", effect},
                              {"transform", transform},
                              {"vibrance", vibrance}};
    return all.dump();
}

void ScreenFile::write(const SimScreen& screen) const { replace_whole_file(*files_, path_, screen_text(screen)); }
