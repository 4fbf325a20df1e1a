// Writing and reading a large config.json: 200 game looks and 100 saved looks.
#include <benchmark/benchmark.h>

#include "settings/config_json.hpp"

namespace {

Config large_config() {
    Config c;
    // Saturation runs from 100 to 299, more than eight bits can hold, hence the cast to uint16_t.
    for (int i = 0; i < 200; ++i)
        c.games.push_back({"game" + std::to_string(i) + ".exe", "Game " + std::to_string(i),
                           Look{.saturation = static_cast<uint16_t>(100 + i), .vibrance = 120, .gamma = 110}});
    // The remainder keeps brightness between 0 and 49, well inside int8_t, whose top is 127: look
    // 99 gets 99 % 50 = 49.
    for (int i = 0; i < 100; ++i)
        c.saved.push_back({"Saved look " + std::to_string(i), Look{.brightness = static_cast<int8_t>(i % 50)}});
    return c;
}

void WriteConfigJson(benchmark::State& state) {
    const Config c = large_config();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = config_to_pretty_json(c);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(WriteConfigJson)->Unit(benchmark::kMicrosecond);

void ReadConfigJson(benchmark::State& state) {
    // The text is made once, ahead of the loop, so the timing covers the reading alone and each
    // pass reads the same bytes.
    const std::string text = config_to_pretty_json(large_config());
    for (auto _ : state) {
        auto c = config_from_text(text);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(ReadConfigJson)->Unit(benchmark::kMicrosecond);

}  // namespace
