#include "ipc/preview_commands.hpp"

#include "desktop/shell_events.hpp"
#include "engine/effective_look.hpp"

namespace {

// The field is written under the live-state lock alone, which the re-evaluation then takes
// itself; the front end hears only of a picture that changed.
template <class Change> Answer change_live_state(AppShell& app, CoreShared& shared, Change change) {
    shared.live.with(change);
    if (const auto active = apply_effective_look(shared)) {
        ShellEvents events(app);
        emit_active(events, *active);
    }
    return nullptr;
}

}  // namespace

Answer preview_look(AppShell& app, Core& core, std::optional<Look> look) {
    if (look) look = clamp_look(*look);
    return change_live_state(app, *core.shared, [&look](LiveState& live) { live.preview = look; });
}

Answer set_compare(AppShell& app, Core& core, bool on) {
    return change_live_state(app, *core.shared, [on](LiveState& live) { live.compare = on; });
}
