// Cost of one frame of the engine's loop with many ticking components or waiting routines.
#include "platform/engine.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

#include <benchmark/benchmark.h>

namespace {

// Does next to nothing per tick, so the time measured is mostly the engine's cost of making the
// call.
class Ticker : public nw::Component {
public:
    int ticks = 0;
    void OnFrame() override { ++ticks; }
};

// Overrides nothing: it is the load in the idle benchmark and the owner of the waiting routines.
class Idle : public nw::Component {};

// At 1/60 s a frame, 1000 s is about 60000 frames, so nearly every frame finds the routine still
// waiting.
nw::Routine WaitLong() {
    for (;;)
        co_await nw::WaitSeconds(1000);
}

void FrameWithTickingComponents(benchmark::State& state) {
    nw::Engine engine;
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i)
        nw::CreateObject("ticker").Add<Ticker>();
    // Run outside the timed loop to keep the one-time start work out of the result.
    engine.Frame(1 / 60.f); // starts
    for (auto _ : state)
        engine.Frame(1 / 60.f);
    // Counts ticks rather than frames, so the runs with 1000 and 10000 components compare per
    // component.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameWithTickingComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A counterpart to the ticking benchmark: the same frames, with components that have no frame call
// of their own.
void FrameWithIdleComponents(benchmark::State& state) {
    nw::Engine engine;
    for (int64_t i = 0; i < state.range(0); ++i)
        nw::CreateObject("idle").Add<Idle>();
    engine.Frame(1 / 60.f);
    for (auto _ : state)
        engine.Frame(1 / 60.f);
}
BENCHMARK(FrameWithIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void FrameWithWaitingRoutines(benchmark::State& state) {
    nw::Engine engine;
    auto& owner = nw::CreateObject("owner").Add<Idle>();
    for (int64_t i = 0; i < state.range(0); ++i)
        owner.StartRoutine(WaitLong());
    engine.Frame(1 / 60.f);
    for (auto _ : state)
        engine.Frame(1 / 60.f);
}
BENCHMARK(FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
