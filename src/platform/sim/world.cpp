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

SimWorld::SimWorld(SimMachine machine, CallRecord record) {
    state_.record.keeps = record == CallRecord::kept;
    for (const auto& display : machine.displays) {
        state_.ramps.push_back(display.start);
        state_.modes.push_back(starting_mode_state(display.modes));
    }
    if (machine.nvidia)
        for (const auto& display : machine.nvidia->displays) state_.vibrance.push_back(display.level);
    state_.machine = std::move(machine);
}

SimScreen SimWorld::screen() const {
    std::lock_guard lock(mutex_);
    return screen_of(state_);
}

std::vector<SimEvent> SimWorld::events() const {
    std::lock_guard lock(mutex_);
    return state_.record.calls;
}

void SimWorld::begin_change() {
    std::lock_guard lock(mutex_);
    ++open_changes_;
}

void SimWorld::end_change() {
    std::lock_guard lock(mutex_);
    --open_changes_;
    tell_watcher();
}

void SimWorld::watch(std::function<void(const SimScreen&)> watcher) {
    std::lock_guard lock(mutex_);
    watcher_ = std::move(watcher);
    watched_ = screen_of(state_);
    watcher_(watched_);
}

void SimWorld::tell_watcher() {
    if (!watcher_ || open_changes_ > 0) return;
    SimScreen now = screen_of(state_);
    if (now == watched_) return;
    watched_ = std::move(now);
    watcher_(watched_);
}
