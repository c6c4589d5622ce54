// Cost of a frame whose components tick through the game manager's list, beside the same number
// of components taking the engine's frame call (bench_frame_loop's FrameWithTickingComponents).
#include "core/game_manager.h"
#include "core/tick_contract.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

#include <benchmark/benchmark.h>

namespace {

class ManagedTicker : public nw::Component, public AS::IUpdateOptimizer {
public:
    int ticks = 0;
    void OnEnable() override { AddUpdate(); }
    void OnDisable() override { RemoveUpdate(); }
    void AddUpdate() override { AS::AddTickUpdate(*this, *this); }
    void RemoveUpdate() override { AS::RemoveTickUpdate(*this, *this); }
    void TickUpdate() override { ++ticks; }
};

void FrameWithManagedTicks(benchmark::State& state) {
    nw::Engine engine;
    nw::CreateObject("GameManager").Add<AS::GameManager>();
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i)
        nw::CreateObject("ticker").Add<ManagedTicker>();
    engine.Frame(1 / 60.f);
    for (auto _ : state)
        engine.Frame(1 / 60.f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameWithManagedTicks)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Registering and unregistering while the list is long: what enabling and disabling costs.
void ToggleOneOfManyTickers(benchmark::State& state) {
    nw::Engine engine;
    nw::CreateObject("GameManager").Add<AS::GameManager>();
    for (int64_t i = 0; i < state.range(0); ++i)
        nw::CreateObject("ticker").Add<ManagedTicker>();
    auto& toggled = nw::CreateObject("toggled").Add<ManagedTicker>();
    for (auto _ : state) {
        toggled.SetEnabled(false);
        toggled.SetEnabled(true);
    }
}
BENCHMARK(ToggleOneOfManyTickers)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
