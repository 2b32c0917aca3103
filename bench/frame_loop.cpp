// Cost of one frame pass over many registered objects that do nothing, and heap allocations per frame,
// beside the bare loop that makes the same calls over a plain list (goal: the pass at most 3 times it).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "core/loop/GameLoopManager.h"

#include "AnchorRatios.h"
#include "CountingAllocator.h"

namespace {

using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::GameLoop::IUpdatable;

class Idle : public IUpdatable {
public:
    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override {}

private:
    bool _registered = false;
};

// Re-registers itself every frame: exercises the pending lists in steady state.
class Restless : public IUpdatable {
public:
    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override {
        GameLoopManager::UnregisterUpdate(this);
        GameLoopManager::RegisterUpdate(this);
    }

private:
    bool _registered = false;
};

template <class T>
std::vector<std::unique_ptr<IUpdatable>> Populate(std::int64_t count) {
    std::vector<std::unique_ptr<IUpdatable>> objects;
    objects.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        objects.push_back(std::make_unique<T>());
        GameLoopManager::RegisterUpdate(objects.back().get());
    }
    return objects;
}

// Times the passes itself so the per-object figure prints plainly in nanoseconds.
template <class Pass>
void Run(benchmark::State& state, std::int64_t objects, Pass pass) {
    const std::uint64_t allocationsBefore = Bench::HeapAllocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) pass();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const std::uint64_t allocations = Bench::HeapAllocations() - allocationsBefore;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["ns_per_object"] =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) /
        (frames * static_cast<double>(objects));
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / frames;
}

void BM_FramePass(benchmark::State& state) {
    GameLoopManager::Setup();
    auto objects = Populate<Idle>(state.range(0));
    GameLoopManager::RunFramePass();  // merge anything pending before timing
    Run(state, state.range(0), [] { GameLoopManager::RunFramePass(); });
    GameLoopManager::Release();
}
BENCHMARK(BM_FramePass)->Arg(1000)->Arg(100000);

// The anchor: the same objects' flag read and call, from a plain list with nothing else to do.
void BM_BareLoop(benchmark::State& state) {
    GameLoopManager::Setup();
    auto objects = Populate<Idle>(state.range(0));
    std::vector<IUpdatable*> list;
    for (const auto& object : objects) list.push_back(object.get());
    Run(state, state.range(0), [&list] {
        benchmark::DoNotOptimize(list.data());
        for (IUpdatable* u : list) {
            if (u->RegisteredOnUpdate()) u->OnUpdate();
        }
        benchmark::ClobberMemory();
    });
    GameLoopManager::Release();
}
BENCHMARK(BM_BareLoop)->Arg(1000)->Arg(100000);

// A thousand idle objects and ten that unregister and register again inside every pass.
void BM_FramePassWithChurn(benchmark::State& state) {
    GameLoopManager::Setup();
    auto idle = Populate<Idle>(state.range(0));
    auto restless = Populate<Restless>(10);
    GameLoopManager::RunFramePass();
    GameLoopManager::RunFramePass();
    Run(state, state.range(0) + 10, [] { GameLoopManager::RunFramePass(); });
    GameLoopManager::Release();
}
BENCHMARK(BM_FramePassWithChurn)->Arg(1000);

}  // namespace

int main(int argc, char** argv) {
    return Bench::RunPrintingRatios(argc, argv,
                                    {{"a frame pass over the bare loop, 1,000 objects", "BM_FramePass/1000", "BM_BareLoop/1000", "<= 3"},
                                     {"a frame pass over the bare loop, 100,000 objects", "BM_FramePass/100000", "BM_BareLoop/100000", "<= 3"}});
}
