/*
 * Each icon made by the area has two holders: the area's list, through which it is watched and the
 * user's part played, and the handle given to the caller of add, which changes it. Destroying the
 * handle marks the icon removed and drops its callbacks, while the list keeps it readable.
 * Callbacks are copied out under the guard, then run on the thread that played the event. The area
 * remembers the taskbar's state and passes it on to its icons.
 */
#include "platform/sim/memory_tray.hpp"

#include <algorithm>

MemoryTrayIcon::MemoryTrayIcon(TrayIconSetup setup, TrayIconCallbacks callbacks)
    : state_(State{.setup = std::move(setup), .callbacks = std::move(callbacks)}) {}

std::optional<RgbaImage> MemoryTrayIcon::icon() const {
    return state_.with([](const State& s) { return s.setup.icon; });
}

std::string MemoryTrayIcon::tooltip() const {
    return state_.with([](const State& s) { return s.setup.tooltip; });
}

std::vector<TrayMenuEntry> MemoryTrayIcon::menu() const {
    return state_.with([](const State& s) { return s.setup.menu; });
}

bool MemoryTrayIcon::menu_on_left_click() const {
    return state_.with([](const State& s) { return s.setup.menu_on_left_click; });
}

bool MemoryTrayIcon::present() const {
    return state_.with([](const State& s) { return s.shown(); });
}

std::size_t MemoryTrayIcon::menus_opened() const {
    return state_.with([](const State& s) { return s.menus_opened; });
}

// The callbacks run without the lock held, so they may read the icon back.
void MemoryTrayIcon::play(const TrayIconEvent& event) {
    const auto on_icon = state_.with([&](State& s) -> std::function<void(const TrayIconEvent&)> {
        // An empty function stands for an icon out of sight, so the one test below covers this and
        // a callback that was never given.
        if (!s.shown()) return nullptr;
        // Counted before the callback runs, so a callback that reads the count finds this event in
        // it.
        if (opens_menu(event, s.setup.menu_on_left_click)) ++s.menus_opened;
        return s.callbacks.on_icon;
    });
    if (on_icon) on_icon(event);
}

bool MemoryTrayIcon::choose(const std::string& id) {
    std::function<void(const std::string&)> on_menu;
    const bool chosen = state_.with([&](const State& s) {
        // Menu entries that aren't lines are passed over. An id found on two lines still makes one
        // call.
        const bool listed = std::ranges::any_of(s.setup.menu, [&](const TrayMenuEntry& entry) {
            const auto* line = std::get_if<TrayMenuLine>(&entry);
            return line && line->id == id;
        });
        if (!s.shown() || !listed) return false;
        on_menu = s.callbacks.on_menu;
        return true;
    });
    if (chosen && on_menu) on_menu(id);
    // True as well when the line was found but no menu callback was given.
    return chosen;
}

void MemoryTrayIcon::close() {
    // There is no test of shown(): an icon waiting for the taskbar still answers, and a removed
    // one has no callback left.
    if (const auto on_close = state_.with([](const State& s) { return s.callbacks.on_close; })) on_close();
}

void MemoryTrayIcon::end_session() {
    if (const auto on_end = state_.with([](const State& s) { return s.callbacks.on_session_end; })) on_end();
}

void MemoryTrayIcon::set_tooltip(const std::string& text) {
    state_.with([&](State& s) { s.setup.tooltip = text; });
}

void MemoryTrayIcon::set_menu(const std::vector<TrayMenuEntry>& menu) {
    state_.with([&](State& s) { s.setup.menu = menu; });
}

void MemoryTrayIcon::remove() {
    state_.with([](State& s) {
        // Never reset, so a taskbar that comes back doesn't bring the icon back with it.
        s.removed = true;
        s.callbacks = {};
    });
}

void MemoryTrayIcon::set_in_taskbar(bool in) {
    state_.with([&](State& s) { s.in_taskbar = in; });
}

// The shell's handle on an icon in memory; the area keeps the icon's state for reading.
class MemoryTrayArea::Held : public TrayIcon {
public:
    explicit Held(std::shared_ptr<MemoryTrayIcon> icon) : icon_(std::move(icon)) {}
    ~Held() override { icon_->remove(); }

    std::expected<void, std::string> set_tooltip(const std::string& text) override {
        icon_->set_tooltip(text);
        return {};
    }
    std::expected<void, std::string> set_menu(const std::vector<TrayMenuEntry>& menu) override {
        icon_->set_menu(menu);
        return {};
    }

private:
    std::shared_ptr<MemoryTrayIcon> icon_;
};

std::expected<std::unique_ptr<TrayIcon>, TrayRefusal> MemoryTrayArea::add(TrayIconSetup setup,
                                                                          TrayIconCallbacks callbacks) {
    return area_.with([&](Area& area) -> std::expected<std::unique_ptr<TrayIcon>, TrayRefusal> {
        // Windows can only show a picture whose bytes fit its size; the memory tray refuses
        // what Windows would, so the shell meets the same answer on both.
        if (setup.icon && !well_formed(*setup.icon)) return std::unexpected(TrayPictureMismatch{});
        auto icon = std::make_shared<MemoryTrayIcon>(std::move(setup), std::move(callbacks));
        // Done within the area's guard, so a taskbar change from another thread comes either
        // before this or after the icon is listed, and isn't missed.
        icon->set_in_taskbar(area.taskbar_up);
        area.icons.push_back(icon);
        return std::make_unique<Held>(std::move(icon));
    });
}

std::vector<std::shared_ptr<MemoryTrayIcon>> MemoryTrayArea::icons() const {
    return area_.with([](const Area& area) { return area.icons; });
}

void MemoryTrayArea::lose_taskbar() { set_taskbar_up(false); }

void MemoryTrayArea::announce_taskbar() { set_taskbar_up(true); }

void MemoryTrayArea::set_taskbar_up(bool up) {
    area_.with([up](Area& area) {
        // Kept for icons added later. The loop below reaches those already listed, the removed
        // ones too, which stay out of sight.
        area.taskbar_up = up;
        for (const auto& icon : area.icons) icon->set_in_taskbar(up);
    });
}
