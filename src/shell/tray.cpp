#include "shell/tray.hpp"

#include "base/try.hpp"
#include "shell/event_loop.hpp"

namespace {
std::string refusal_sentence(TrayRefusal refusal) {
    if (auto* sentence = std::get_if<std::string>(&refusal)) return std::move(*sentence);
    return "The tray icon's picture does not match its size.";
}
}  // namespace

std::string MenuItem::text() const {
    return line_.with([](const Line& line) { return line.text; });
}

std::expected<void, std::string> MenuItem::set_text(std::string text) {
    const std::shared_ptr<Tray> tray = line_.with([&](Line& line) {
        line.text = std::move(text);
        return line.tray.lock();
    });
    if (!tray) return {};
    return tray->on_loop([](Tray& shown) { return shown.icon_->set_menu(shown.menu_lines()); });
}

Tray::Tray(AppShell& app, EventLoop& loop, TrayIconBuilder builder)
    : app_(app),
      loop_(loop),
      id_(std::move(builder.id)),
      menu_(std::move(builder.menu)),
      on_menu_event_(std::move(builder.on_menu_event)),
      on_tray_icon_event_(std::move(builder.on_tray_icon_event)),
      on_close_request_(std::move(builder.on_close_request)),
      tooltip_(std::move(builder.tooltip)) {}

std::expected<std::shared_ptr<Tray>, std::string> Tray::build(AppShell& app, EventLoop& loop, TrayArea& area,
                                                              TrayIconBuilder builder) {
    for (const auto& entry : builder.menu) {
        const auto* item = std::get_if<std::shared_ptr<MenuItem>>(&entry);
        if (!item) continue;
        if ((*item)->line_.with([](const MenuItem::Line& line) { return !line.tray.expired(); }))
            return std::unexpected("The menu line \"" + (*item)->id() + "\" is in a menu already.");
    }
    TrayIconSetup setup{
        .icon = std::move(builder.icon),
        .tooltip = builder.tooltip,
        .menu = {},
        .menu_on_left_click = builder.show_menu_on_left_click,
    };
    auto tray = std::make_shared<Tray>(app, loop, std::move(builder));
    setup.menu = tray->menu_lines();

    // The platform calls from its own thread; the program's handlers belong on the loop.
    const std::weak_ptr<Tray> weak = tray;
    TrayIconCallbacks callbacks{
        .on_icon =
            [weak, &loop](const TrayIconEvent& event) {
                loop.post([weak, event] {
                    if (auto shown = weak.lock(); shown && shown->on_tray_icon_event_)
                        shown->on_tray_icon_event_(shown->app_, event);
                });
            },
        .on_menu =
            [weak, &loop](const std::string& id) {
                loop.post([weak, id] {
                    if (auto shown = weak.lock(); shown && shown->on_menu_event_)
                        shown->on_menu_event_(shown->app_, TrayMenuEvent{id});
                });
            },
        .on_close =
            [weak, &loop] {
                loop.post([weak] {
                    if (auto shown = weak.lock(); shown && shown->on_close_request_) shown->on_close_request_(shown->app_);
                });
            },
        // The system ends the process once this returns: the exit, which puts the screen
        // back, must have run by then.
        .on_session_end =
            [&loop] {
                loop.request_exit(0);
                (void)loop.wait_until_ended(session_end_bound);
            },
    };
    auto icon = area.add(std::move(setup), std::move(callbacks));
    if (!icon) return std::unexpected(refusal_sentence(std::move(icon.error())));
    tray->icon_ = std::move(*icon);

    for (const auto& entry : tray->menu_) {
        if (const auto* item = std::get_if<std::shared_ptr<MenuItem>>(&entry))
            (*item)->line_.with([&](MenuItem::Line& line) { line.tray = tray; });
    }
    return tray;
}

std::string Tray::tooltip() const { return tooltip_.copy(); }

std::expected<void, std::string> Tray::set_tooltip(std::string text) {
    tooltip_.with([&](std::string& tooltip) { tooltip = text; });
    return on_loop([text = std::move(text)](Tray& shown) { return shown.icon_->set_tooltip(text); });
}

std::vector<TrayMenuEntry> Tray::menu_lines() const {
    std::vector<TrayMenuEntry> lines;
    for (const auto& entry : menu_) {
        if (const auto* item = std::get_if<std::shared_ptr<MenuItem>>(&entry))
            lines.emplace_back(TrayMenuLine{(*item)->id(), (*item)->text()});
        else
            lines.emplace_back(TrayMenuSeparator{});
    }
    return lines;
}

std::expected<void, std::string> Tray::on_loop(Change change) {
    if (loop_.on_loop_thread()) return change(*this);
    if (loop_.post([self = shared_from_this(), change = std::move(change)] { (void)change(*self); })) return {};
    return std::unexpected("The program is ending.");
}
