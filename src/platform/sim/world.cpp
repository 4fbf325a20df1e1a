/*
 * Builds the simulated machine's starting state and shows its screen to one watcher as it changes.
 * State and watcher sit behind the same guard, so a change and the telling of it happen under one
 * lock. Each telling compares a fresh picture from screen_of with the last one shown, and an open
 * change holds it back until the outermost end_change.
 */
#include "platform/sim/world.hpp"

#include <cmath>

Ramp gamma_ramp(double gamma) {
    Ramp ramp;
    for (auto& channel : ramp)
        for (std::size_t i = 0; i < channel.size(); ++i)
            channel[i] = static_cast<uint16_t>(std::lround(65535.0 * std::pow(i / 255.0, gamma)));
    return ramp;
}

SimScreen screen_of(const SimState& state) {
    SimScreen screen;
    for (std::size_t i = 0; i < state.machine.displays.size(); ++i)
        screen.displays.push_back({state.machine.displays[i].device, state.ramps[i],
                                   mode_shown(state.machine.displays[i].modes, state.modes[i])});
    screen.color_effect = state.effect;
    screen.transform = state.transform;
    if (state.machine.nvidia)
        for (std::size_t i = 0; i < state.machine.nvidia->displays.size(); ++i)
            screen.vibrance.push_back({state.machine.nvidia->displays[i].name, state.vibrance[i]});
    return screen;
}

namespace {
SimState starting_state(SimMachine machine, CallRecord record) {
    SimState state;
    state.record.keeps = record == CallRecord::kept;
    for (const auto& display : machine.displays) {
        state.ramps.push_back(display.start);
        state.modes.push_back(starting_mode_state(display.modes));
    }
    if (machine.nvidia)
        for (const auto& display : machine.nvidia->displays) state.vibrance.push_back(display.level);
    // Moved last, because the loops above still read the machine's displays to fill the lists that
    // run beside them.
    state.machine = std::move(machine);
    return state;
}
}  // namespace

SimWorld::SimWorld(SimMachine machine, CallRecord record) : world_(Held{starting_state(std::move(machine), record)}) {}

SimScreen SimWorld::screen() const {
    return world_.with([](const Held& held) { return screen_of(held.state); });
}

std::vector<SimEvent> SimWorld::events() const {
    return world_.with([](const Held& held) { return held.state.record.calls; });
}

void SimWorld::begin_change() {
    world_.with([](Held& held) { ++held.open_changes; });
}

void SimWorld::end_change() {
    world_.with([](Held& held) {
        // Counted down first, since tell_watcher stays silent while the count is above 0: with two
        // changes open, the first end leaves 1 and tells nothing, the second leaves 0 and tells.
        --held.open_changes;
        held.tell_watcher();
    });
}

void SimWorld::watch(std::function<void(const SimScreen&)> watcher) {
    world_.with([&](Held& held) {
        held.watcher = std::move(watcher);
        // Set before the call, so that the next change is compared with the picture the watcher
        // was just given. `watcher` must hold a function, as it is called at once, even while a
        // change is open.
        held.watched = screen_of(held.state);
        held.watcher(held.watched);
    });
}

void SimWorld::Held::tell_watcher() {
    if (!watcher || open_changes > 0) return;
    SimScreen now = screen_of(state);
    // Calls that leave the screen as it was, or that cancel out within one change, are not told.
    if (now == watched) return;
    watched = std::move(now);
    watcher(watched);
}
