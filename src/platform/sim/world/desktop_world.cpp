/*
 * Turns JSON into the simulated desktop's state, either from the whole world or from single input
 * lines. Both ways share the small readers below, which take the WorldReader, a value and the name
 * of its place, and return something even after a fault. What they return therefore counts only
 * once r.fault() has been found empty, and both public functions check that before they hand back
 * a desktop or change the caller's. An input line is first read in full into optionals and then
 * carried out in a fixed order.
 */
#include "platform/sim/world/desktop_world.hpp"

#include <algorithm>
#include <limits>

#include "base/try.hpp"
#include "base/utf16.hpp"
#include "platform/sim/world/world_reader.hpp"

namespace {
using nlohmann::json;

// Names one element for a fault message; with the member names added by the readers, a place reads
// like "windows[2].rect.left".
std::string at(const std::string& where, std::size_t i) { return where + "[" + std::to_string(i) + "]"; }

// The range given to r.integer is that of the result type, so the cast loses nothing. The other
// number readers here keep to the same rule.
uint32_t process_id(WorldReader& r, const json& value, const std::string& where) {
    return static_cast<uint32_t>(r.integer(value, where, 0, std::numeric_limits<uint32_t>::max()));
}

// Lets 0 through, which is the value an "owner" left out gets; a window's own handle is checked
// against 0 separately in window().
WindowHandle handle(WorldReader& r, const json& value, const std::string& where) {
    return static_cast<WindowHandle>(r.integer(value, where, 0, std::numeric_limits<int64_t>::max()));
}

// The member `key` read by `read`, or `fallback` when the object has no such member.
template <class T, class Read>
T member_or(WorldReader& r, const json& object, const std::string& where, const char* key, T fallback, Read&& read) {
    // The contains test has to come first: operator[] on a const json object must not be given a
    // key that is missing.
    return object.contains(key) ? read(r, object[key], where + "." + key) : fallback;
}

// Titles are given as UTF-8; Windows keeps them as UTF-16.
std::u16string title_units(const std::string& utf8) {
    // to_wide_nul ends its text with a NUL, which is taken off here because the title's length
    // must count only its own units.
    std::u16string units = to_wide_nul(utf8);
    units.pop_back();
    return units;
}

SimProgram program(WorldReader& r, const json& value, const std::string& where) {
    SimProgram p;
    if (!r.object(value, where, {"pid", "image", "readable"})) return p;
    // A missing member is noted and reading goes on with the fallback below; the half-filled
    // program is never used, since the callers drop their result when the reader holds a fault.
    if (!value.contains("pid")) r.fail(where, "needs a \"pid\"");
    if (!value.contains("image")) r.fail(where, "needs an \"image\"");
    p.pid = member_or(r, value, where, "pid", 0u, process_id);
    p.image_path = member_or(r, value, where, "image", std::string(),
                             [](WorldReader& r, const json& v, const std::string& w) { return r.text(v, w); });
    p.path_readable = member_or(r, value, where, "readable", true,
                                [](WorldReader& r, const json& v, const std::string& w) { return r.boolean(v, w); });
    return p;
}

// Negative values are allowed, as Windows gives them to places left of or above the primary
// display's corner.
int32_t coordinate(WorldReader& r, const json& value, const std::string& where) {
    return static_cast<int32_t>(
        r.integer(value, where, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::optional<ScreenRect> rectangle(WorldReader& r, const json& value, const std::string& where) {
    // A "rect" of null means the same as leaving it out: the window has no rectangle.
    if (value.is_null()) return std::nullopt;
    if (!r.object(value, where, {"left", "top", "right", "bottom"})) return std::nullopt;
    for (const char* side : {"left", "top", "right", "bottom"})
        if (!value.contains(side)) r.fail(where, std::string("needs a \"") + side + "\"");
    // The four lookups below need every side to be there, so a missing one must end the reading
    // here. A fault noted earlier, elsewhere in the JSON, ends it too, which is harmless because
    // the whole result is dropped then.
    if (r.fault()) return std::nullopt;
    return ScreenRect{coordinate(r, value["left"], where + ".left"), coordinate(r, value["top"], where + ".top"),
                      coordinate(r, value["right"], where + ".right"),
                      coordinate(r, value["bottom"], where + ".bottom")};
}

SimWindow window(WorldReader& r, const json& value, const std::string& where) {
    SimWindow w;
    if (!r.object(value, where, {"handle", "pid", "class", "title", "visible", "owner", "rect"})) return w;
    // Handles tell windows apart in put_window and "windowClosed", so a window has to bring its
    // own; a missing one would otherwise become 0 through the fallback below.
    if (!value.contains("handle") || value["handle"] == 0) r.fail(where, "needs a \"handle\" other than 0");
    const auto text = [](WorldReader& r, const json& v, const std::string& w) { return r.text(v, w); };
    w.handle = member_or(r, value, where, "handle", WindowHandle{0}, handle);
    w.pid = member_or(r, value, where, "pid", 0u, process_id);
    w.class_name = member_or(r, value, where, "class", std::string(), text);
    w.title = title_units(member_or(r, value, where, "title", std::string(), text));
    w.visible = member_or(r, value, where, "visible", true,
                          [](WorldReader& r, const json& v, const std::string& w) { return r.boolean(v, w); });
    w.owner = member_or(r, value, where, "owner", WindowHandle{0}, handle);
    w.rect = member_or(r, value, where, "rect", std::optional<ScreenRect>(), rectangle);
    return w;
}

// Windows' virtual-key codes run from 1 to 254.
std::vector<uint32_t> keys(WorldReader& r, const json& value, const std::string& where) {
    std::vector<uint32_t> codes;
    if (!r.array(value, where)) return codes;
    // One code outside the range faults the whole list, and the message names its position, such
    // as "keysDown[1]".
    for (std::size_t i = 0; i < value.size(); ++i)
        codes.push_back(static_cast<uint32_t>(r.integer(value[i], at(where, i), 1, 254)));
    return codes;
}

RawInputRecord raw_record(WorldReader& r, const json& value, const std::string& where) {
    if (!r.object(value, where, {"makeCode", "flags", "vkey", "buttonFlags"})) return RawKeyboardRecord{};
    const auto word = [&](const char* key) {
        return member_or(r, value, where, key, uint16_t{0}, [](WorldReader& r, const json& v, const std::string& w) {
            return static_cast<uint16_t>(r.integer(v, w, 0, 65535));
        });
    };
    // The presence of "buttonFlags" alone decides the kind of record. Without it the record is a
    // key's, with 0 for each member left out: {"vkey": 65} gives make code 0, flags 0 and key 65.
    if (value.contains("buttonFlags")) {
        // The member list above allows both kinds' names, so a mix of the two has to be caught
        // here.
        if (value.size() != 1) r.fail(where, "a mouse record has only \"buttonFlags\"");
        return RawMouseRecord{word("buttonFlags")};
    }
    return RawKeyboardRecord{word("makeCode"), word("flags"), word("vkey")};
}

template <class T, class Read>
std::vector<T> list(WorldReader& r, const json& value, const std::string& where, Read&& read) {
    std::vector<T> items;
    if (!r.array(value, where)) return items;
    for (std::size_t i = 0; i < value.size(); ++i) items.push_back(read(r, value[i], at(where, i)));
    return items;
}

// A window given again takes the place of the one with its handle.
void put_window(std::vector<SimWindow>& windows, SimWindow window) {
    // A window that is replaced keeps its position in the list, while a new handle goes to the
    // end.
    const auto same = std::ranges::find(windows, window.handle, &SimWindow::handle);
    if (same != windows.end()) *same = std::move(window);
    else windows.push_back(std::move(window));
}
}  // namespace

std::expected<LiveDesktopState, std::string> read_desktop_world(const json& world, LiveDesktopState start) {
    WorldReader r;
    // All changes go to this copy, so after a fault the partly filled desktop is simply dropped.
    LiveDesktopState desktop = std::move(start);
    if (world.contains("programs")) desktop.programs = list<SimProgram>(r, world["programs"], "programs", program);
    if (world.contains("windows")) {
        // The starting windows go first, then each given one passes through put_window: if two
        // entries have handle 5, one window remains, at the first one's position with the second
        // one's content. Programs are taken over as listed, without such merging.
        desktop.windows.clear();
        for (SimWindow& w : list<SimWindow>(r, world["windows"], "windows", window))
            put_window(desktop.windows, std::move(w));
    }
    if (world.contains("foreground")) desktop.foreground = handle(r, world["foreground"], "foreground");
    if (world.contains("keys")) {
        const auto held = keys(r, world["keys"], "keys");
        // The given keys replace the starting ones instead of joining them, so an empty list means
        // that no key is down.
        desktop.keys_down = {held.begin(), held.end()};
    }
    if (r.fault()) return std::unexpected(*r.fault());
    return desktop;
}

std::expected<void, std::string> apply_desktop_input(std::string_view line, LiveDesktopState& desktop) {
    const json in = TRY(parse_json_object(line, "a line"));
    WorldReader r;
    // The result can be ignored, because parse_json_object has already answered for a line that is
    // not an object; a fault noted here is found by the check after all members are read.
    r.object(in, "the line",
             {"program", "programEnded", "window", "windowClosed", "foreground", "keysDown", "keysUp", "rawInput"});
    if (in.empty()) r.fail("the line", "says nothing");
    // Read whole before anything changes, so that a faulty line changes nothing.
    const auto optional = [&]<class Read>(const char* key, Read&& read) {
        using T = decltype(read(r, in[key], key));
        // The key serves as the place name too, so faults read like "window.rect.left". An absent
        // member gives an empty optional, which the steps below skip.
        return in.contains(key) ? std::optional<T>(read(r, in[key], key)) : std::nullopt;
    };
    const auto started = optional("program", program);
    const auto ended = optional("programEnded", process_id);
    const auto opened = optional("window", window);
    const auto closed = optional("windowClosed", handle);
    const auto front = optional("foreground", handle);
    const auto pressed = optional("keysDown", keys);
    const auto released = optional("keysUp", keys);
    const auto records = optional("rawInput", [](WorldReader& r, const json& v, const std::string& w) {
        return list<RawInputRecord>(r, v, w, raw_record);
    });
    // The last point at which the line can be refused: nothing below fails a line, and nothing
    // above has touched `desktop`.
    if (r.fault()) return std::unexpected(*r.fault());

    // The order of the steps from here on decides what a line with several members does. A program
    // that starts and ends in the same line is gone afterwards, because the ending comes second.
    if (started) desktop.programs.push_back(*started);
    if (ended) {
        std::erase_if(desktop.programs, [&](const SimProgram& p) { return p.pid == *ended; });
        // A program's windows go with it. This comes before "window" is carried out, so a window
        // opened by the same line stays, even with the ended pid.
        std::erase_if(desktop.windows, [&](const SimWindow& w) { return w.pid == *ended; });
    }
    if (opened) put_window(desktop.windows, *opened);
    // Closing comes after opening, so a line that opens and closes handle 5 leaves no such window.
    if (closed) std::erase_if(desktop.windows, [&](const SimWindow& w) { return w.handle == *closed; });
    if (front) desktop.foreground = *front;
    if (pressed) desktop.keys_down.insert(pressed->begin(), pressed->end());
    // Releases come after presses: a line with 65 in both "keysDown" and "keysUp" leaves key 65
    // up.
    if (released)
        for (const uint32_t key : *released) desktop.keys_down.erase(key);
    // Added behind the records still waiting, in the order given, so input from several lines
    // keeps its sequence.
    if (records) desktop.raw_input.pending.insert(desktop.raw_input.pending.end(), records->begin(), records->end());
    return {};
}
