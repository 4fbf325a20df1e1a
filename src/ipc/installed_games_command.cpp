#include "ipc/installed_games_command.hpp"

#include <exception>

#include "base/try.hpp"
#include "games/installed_games.hpp"

namespace {

// The scan reports no failure; what can still stop it is an exception of the standard
// library or of a part of the machine it reads. Whatever it was, the front end gets a list;
// the next call scans again.
OrderedJson scanned_games(GameScanMachine machine) {
    try {
        return installed_games_json(scan_installed_games(machine));
    } catch (const std::exception&) {
        return OrderedJson::array();
    }
}

// The scan's answer, or the simulated machine's sentence when its world file is wrong.
std::expected<OrderedJson, std::string> scan_answer(const SystemPlatform& system) {
    const auto disk = TRY(system.windows_disk);
    return scanned_games({*system.registry, *disk->folders, *disk->environment});
}

}  // namespace

OrderedJson installed_games_json(const std::vector<GameEntry>& games) {
    OrderedJson list = OrderedJson::array();
    for (const auto& game : games) {
        OrderedJson o = OrderedJson::object();
        o["name"] = game.name;
        o["store"] = game.store;
        o["exe"] = game.exe ? OrderedJson(*game.exe) : OrderedJson(nullptr);
        list.push_back(std::move(o));
    }
    return list;
}

void installed_games(AppShell& app, std::shared_ptr<SystemPlatform> system, InvokeRequest& call) {
    auto responder = std::make_shared<InvokeResponder>(std::move(call.responder));
    const bool started = app.tasks().spawn([system, responder] {
        auto answer = scan_answer(*system);
        if (answer) std::move(*responder).resolve(std::move(*answer));
        else std::move(*responder).reject(std::move(answer.error()));
    });
    // A pool that is ending runs no scan: the list is empty.
    if (!started) std::move(*responder).resolve(OrderedJson::array());
}
