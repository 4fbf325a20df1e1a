/*
 * Keeps tray icons purely in memory, so that what the shell sets can be read back and a user's
 * actions can be played out. MemoryTrayArea::add lists a shared MemoryTrayIcon and gives the shell
 * a Held around the same object. Changes to the tooltip and menu come in through Held, while play
 * and choose carry events the other way, to the shell's callbacks. The area and each icon guard
 * their state with a mutex of their own. Destroying the handle calls remove(), after which the
 * icon stays listed and readable but passes on no new events.
 */
#include "platform/memory_tray.hpp"

#include <algorithm>

MemoryTrayIcon::MemoryTrayIcon(TrayIconSetup setup, TrayIconCallbacks callbacks)
    : setup_(std::move(setup)), callbacks_(std::move(callbacks)) {}

std::optional<RgbaImage> MemoryTrayIcon::icon() const {
    const std::lock_guard lock(mutex_);
    return setup_.icon;
}

std::string MemoryTrayIcon::tooltip() const {
    const std::lock_guard lock(mutex_);
    return setup_.tooltip;
}

std::vector<TrayMenuEntry> MemoryTrayIcon::menu() const {
    const std::lock_guard lock(mutex_);
    return setup_.menu;
}

bool MemoryTrayIcon::menu_on_left_click() const {
    const std::lock_guard lock(mutex_);
    return setup_.menu_on_left_click;
}

bool MemoryTrayIcon::present() const {
    const std::lock_guard lock(mutex_);
    return present_;
}

std::size_t MemoryTrayIcon::menus_opened() const {
    const std::lock_guard lock(mutex_);
    return menus_opened_;
}

// The callbacks run without the lock held, so they may read the icon back.
void MemoryTrayIcon::play(const TrayIconEvent& event) {
    // A copy, because a remove() during the call, even one made by the callback itself, clears
    // callbacks_ and would destroy the function while it runs.
    std::function<void(const TrayIconEvent&)> on_icon;
    {
        const std::lock_guard lock(mutex_);
        if (!present_) return;
        on_icon = callbacks_.on_icon;
        // Counted before the callback runs, so a callback that reads menus_opened() finds this
        // event included.
        if (opens_menu(event, setup_.menu_on_left_click)) ++menus_opened_;
    }
    if (on_icon) on_icon(event);
}

bool MemoryTrayIcon::choose(const std::string& id) {
    std::function<void(const std::string&)> on_menu;
    {
        const std::lock_guard lock(mutex_);
        const bool listed = std::ranges::any_of(setup_.menu, [&](const TrayMenuEntry& entry) {
            // An entry that isn't a TrayMenuLine gives null here, so it can never be chosen.
            const auto* line = std::get_if<TrayMenuLine>(&entry);
            return line && line->id == id;
        });
        if (!present_ || !listed) return false;
        on_menu = callbacks_.on_menu;
    }
    // True tells that the entry was there to choose, even when no on_menu is set.
    if (on_menu) on_menu(id);
    return true;
}

void MemoryTrayIcon::set_tooltip(const std::string& text) {
    const std::lock_guard lock(mutex_);
    setup_.tooltip = text;
}

void MemoryTrayIcon::set_menu(const std::vector<TrayMenuEntry>& menu) {
    const std::lock_guard lock(mutex_);
    setup_.menu = menu;
}

void MemoryTrayIcon::remove() {
    const std::lock_guard lock(mutex_);
    present_ = false;
    callbacks_ = {};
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

std::expected<std::unique_ptr<TrayIcon>, std::string> MemoryTrayArea::add(TrayIconSetup setup,
                                                                          TrayIconCallbacks callbacks) {
    const std::lock_guard lock(mutex_);
    // A refusal holds for every add until refuse_with is given none, and it comes before the
    // picture check.
    if (refusal_) return std::unexpected(*refusal_);
    // Windows can only show a picture whose bytes fit its size; the memory tray refuses
    // what Windows would, so the shell meets the same answer on both.
    if (setup.icon && !well_formed(*setup.icon))
        return std::unexpected("The tray icon's picture does not match its size.");
    auto icon = std::make_shared<MemoryTrayIcon>(std::move(setup), std::move(callbacks));
    icons_.push_back(icon);
    return std::make_unique<Held>(std::move(icon));
}

std::vector<std::shared_ptr<MemoryTrayIcon>> MemoryTrayArea::icons() const {
    const std::lock_guard lock(mutex_);
    return icons_;
}

void MemoryTrayArea::refuse_with(std::optional<std::string> sentence) {
    const std::lock_guard lock(mutex_);
    refusal_ = std::move(sentence);
}
