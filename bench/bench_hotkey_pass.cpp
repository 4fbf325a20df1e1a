// One pass of the hotkey loop with no key held, as it runs 60 times a second while the
// program idles, on the default settings and on settings with 200 game looks and 100 saved
// looks; beside it, a copy of the whole settings record, which each pass used to take.
#include <benchmark/benchmark.h>

#include "engine/core_shared.hpp"
#include "platform/sim/desktop_platform.hpp"
#include "switcher/hotkey_loop.hpp"

namespace {

class NoEvents : public FrontEndEvents {
public:
    void emit(std::string_view, std::string_view) override {}
};

// The default settings (the hide key in use, so every pass reads it), with `games` game
// looks and half as many saved looks.
std::shared_ptr<CoreShared> shared_state(int games) {
    Config config = default_config();
    for (int i = 0; i < games; ++i)
        config.games.push_back({"game" + std::to_string(i) + ".exe", "Game " + std::to_string(i), Look{.gamma = 110}});
    for (int i = 0; i < games / 2; ++i) config.saved.push_back({"Saved look " + std::to_string(i), Look{}});
    auto shared = std::make_shared<CoreShared>();
    shared->config.with([&](SettingsRecord& record) { record.replace(std::move(config)); });
    return shared;
}

void HotkeyPass(benchmark::State& state) {
    const auto desktop = std::make_shared<LiveDesktop>(plausible_live_desktop());
    const DesktopPlatform platform = sim_desktop_platform(desktop);
    RawKeyTable raw_keys;
    HotkeyLoop loop(HotkeyLoopParts{shared_state(static_cast<int>(state.range(0))), platform.keyboard, &raw_keys,
                                    std::make_shared<NoEvents>(), std::make_shared<CrosshairOverlay>(platform.overlay)});
    for (auto _ : state) benchmark::DoNotOptimize(loop.pass());
}
BENCHMARK(HotkeyPass)->Arg(0)->Arg(200)->Unit(benchmark::kNanosecond);

void WholeSettingsCopy(benchmark::State& state) {
    const auto shared = shared_state(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(shared->settings_copy());
}
BENCHMARK(WholeSettingsCopy)->Arg(0)->Arg(200)->Unit(benchmark::kNanosecond);

}  // namespace
