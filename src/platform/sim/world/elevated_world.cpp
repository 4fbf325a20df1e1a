/*
 * Reads how the simulated run of an elevated tool ends, from the world's "elevatedRun" member. The
 * outcome's name picks a ready-made ElevatedRun from a table, and only "exited" may then have its
 * exit code replaced. For example, "exited" with an "exitCode" of 3 gives a run that was waited
 * for and ended with 3; without the member the code stays 0.
 */
#include "platform/sim/world/elevated_world.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "platform/sim/world/world_reader.hpp"

namespace {
struct Ending {
    std::string_view name;
    ElevatedRun run;
};
// "exited" takes its code from `exitCode`.
constexpr std::array<Ending, 5> endings{{
    {"refused", {ElevatedRun::Outcome::refused, 1}},
    {"noProcess", {ElevatedRun::Outcome::no_process, 1}},
    {"exited", {ElevatedRun::Outcome::waited, 0}},
    {"stillRunning", {ElevatedRun::Outcome::waited, still_active_exit_code}},
    {"codeUnreadable", {ElevatedRun::Outcome::waited, 1}},
}};
}  // namespace

std::expected<ElevatedRun, std::string> read_elevated_world(const nlohmann::json& world) {
    // A world that doesn't mention the run is no fault and gets this default.
    if (!world.contains("elevatedRun")) return sim_tool_exits_with_0;
    const nlohmann::json& given = world["elevatedRun"];
    WorldReader r;
    if (!r.object(given, "elevatedRun", {"outcome", "exitCode"})) return std::unexpected(*r.fault());
    if (!given.contains("outcome")) return std::unexpected("elevatedRun: needs an \"outcome\"");
    const std::string outcome = r.text(given["outcome"], "elevatedRun.outcome");
    const auto ending = std::ranges::find(endings, outcome, &Ending::name);
    // When "outcome" was no text, the reader already holds that fault, and a complaint about the
    // name would add nothing.
    if (!r.fault() && ending == endings.end())
        r.fail("elevatedRun.outcome",
               "needs \"refused\", \"noProcess\", \"exited\", \"stillRunning\" or \"codeUnreadable\"");
    if (r.fault()) return std::unexpected(*r.fault());
    // `ending` may be the table's end until the check above has returned for every unknown name,
    // so it must not be read earlier.
    ElevatedRun run = ending->run;
    if (given.contains("exitCode")) {
        // The other outcomes fix their code in the table, so a given one is refused instead of
        // being ignored.
        if (outcome != "exited") return std::unexpected("elevatedRun: only \"exited\" takes an \"exitCode\"");
        run.exit_code = static_cast<uint32_t>(
            r.integer(given["exitCode"], "elevatedRun.exitCode", 0, std::numeric_limits<uint32_t>::max()));
    }
    if (r.fault()) return std::unexpected(*r.fault());
    return run;
}
