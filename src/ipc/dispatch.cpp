/*
 * Routes a call by its command name through one table to the body that answers it. An entry either
 * returns an Answer, which is passed on here to the call's responder, or takes over the whole call
 * and its reply. The table's helpers wrap each body with the lookup of its parts and the decoding
 * of its arguments, so a failure there comes back as an ordinary error Answer.
 */
#include "ipc/dispatch.hpp"

#include <algorithm>
#include <vector>

#include "ipc/command.hpp"
#include "ipc/display_commands.hpp"
#include "ipc/feature_commands.hpp"
#include "ipc/game_commands.hpp"
#include "ipc/info_commands.hpp"
#include "ipc/installed_games_command.hpp"
#include "ipc/look_code_commands.hpp"
#include "ipc/phone_commands.hpp"
#include "ipc/preview_commands.hpp"
#include "ipc/saved_commands.hpp"
#include "ipc/settings_commands.hpp"
#include "ipc/system_commands.hpp"
#include "ipc/window_commands.hpp"

namespace {

// Arguments are decoded in the order given here.
const std::vector<Command>& command_table() {
    // Built once, on the first call, and kept until the program ends, so iterators and names taken
    // from it stay valid. Keys pair with the body's parameters by position: for game_upsert a bad
    // "exe" is reported before "name" is looked at. Swapping two keys of the same type would still
    // compile and swap their values.
    static const std::vector<Command> table{
        parts_command("app_info", app_info),
        core_command("state_get", {}, state_get),
        core_command("engine_status", {}, engine_status),
        core_command("set_enabled", {"on"}, set_enabled),
        core_command("set_auto_switch", {"on"}, set_auto_switch),
        core_command("set_default_look", {"look"}, set_default_look),
        core_command("set_hotkeys", {"hotkeys"}, set_hotkeys),
        core_command("set_ui", {"ui"}, set_ui),
        core_command("tray_hint_done", {}, tray_hint_done),
        app_command("gamma_range_get", {}, gamma_range_get),
        core_command("preview_look", {"look"}, preview_look),
        core_command("set_compare", {"on"}, set_compare),
        app_command("hide_window", {}, hide_window),
        app_command("app_quit", {}, app_quit),
        core_command("game_upsert", {"exe", "name", "look", "previousExe"}, game_upsert),
        core_command("game_remove", {"exe"}, game_remove),
        core_command("saved_add", {"name", "look"}, saved_add),
        core_command("saved_remove", {"name"}, saved_remove),
        core_command("set_dark_boost", {"boost"}, set_dark_boost),
        core_command("set_zoom", {"zoom"}, set_zoom),
        core_command("set_crosshair", {"crosshair"}, set_crosshair),
        app_command("share_encode", {"name", "look"}, share_encode_answer),
        app_command("share_decode", {"code"}, share_decode_answer),
        later_command("installed_games", installed_games),
        app_command("display_list", {}, display_list),
        core_command("display_try", {"device", "setting"}, display_try),
        core_command("display_keep", {"token"}, display_keep),
        core_command("display_revert", {"token"}, display_revert),
        core_command("display_set_hdr", {"device", "on"}, display_set_hdr),
        core_command("phone_get", {}, phone_get),
        parts_command("phone_start", phone_start),
        core_command("phone_stop", {}, phone_stop),
        parts_command("running_apps", running_apps_answer),
        system_command("autostart_get", {}, autostart_get),
        system_command("autostart_set", {"on"}, autostart_set),
        system_command("gamma_range_unlock", {}, gamma_range_unlock_answer),
    };
    return table;
}

}  // namespace

bool dispatch_command(AppShell& app, InvokeRequest& call) {
    const auto& table = command_table();
    // Whole names, byte for byte: no prefix, case folding or trimming.
    const auto command = std::ranges::find(table, std::string_view(call.command), &Command::name);
    // False leaves the call untouched and unanswered, its responder still usable by the caller.
    if (command == table.end()) return false;
    // Checked first because a later_command entry has an empty `run`, and calling an empty
    // std::function throws. True here means only that the call was taken: its reply may come
    // later, or may already be a rejection for a missing part.
    if (command->hand_over) {
        command->hand_over(app, call);
        return true;
    }
    Answer answer = command->run(app, call);
    // Either branch uses up the responder, so the caller must not answer the call again after
    // true.
    if (answer) std::move(call.responder).resolve(std::move(*answer));
    else std::move(call.responder).reject(std::move(answer.error()));
    return true;
}

// The names come in table order, as views of string literals, so they outlive the returned vector.
std::vector<std::string_view> command_names() {
    std::vector<std::string_view> names;
    for (const Command& command : command_table()) names.push_back(command.name);
    return names;
}
