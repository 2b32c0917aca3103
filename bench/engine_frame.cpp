// Cost of one engine frame with many components and tasks, and the heap allocations a steady
// frame makes (expected: none).
#include <benchmark/benchmark.h>

#include "CountingAllocator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/TaskRunner.h"

namespace {
using namespace Platform;

// Times Engine::Step over objects that each carry one updating component and one endless
// coroutine, and, apart from that, a step that follows the start of a single short task. Both
// benchmarks work on the engine's global state, so each resets it before building its scene and
// again after its loop.
struct Spinner : Component {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
    void LateUpdate() override { angle *= 0.5f; }
};

Task Waiter(int i) {
    while (true) {
        // Even indexes yield nullptr and odd ones a wait of 0.05 s, which is three steps of 1/60
        // s; with n = 100 the load is 50 coroutines of each sort.
        if (i % 2 == 0) {
            co_yield nullptr;
        } else {
            co_yield WaitForSeconds{0.05f};
        }
    }
}

void BM_Frame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine::Reset();
    for (int i = 0; i < n; ++i) {
        auto* go = GameObject::Create("unit");
        auto* s = go->AddComponent<Spinner>();
        s->StartCoroutine(Waiter(i));
    }
    Engine::Step(1.0f / 60.0f);  // Start and first steps
    Engine::Step(1.0f / 60.0f);
    // Read after the two steps above, so that building the objects and starting their coroutines
    // stays out of the per-frame figure.
    const long long before = static_cast<long long>(Bench::HeapAllocations());
    long long frames = 0;
    for (auto _ : state) {
        Engine::Step(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(static_cast<long long>(Bench::HeapAllocations()) - before) / static_cast<double>(frames);
    state.SetItemsProcessed(state.iterations() * n);
    Engine::Reset();
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(10000);

void BM_StartAndFinishTask(benchmark::State& state) {
    Engine::Reset();
    for (auto _ : state) {
        TaskRunner::Persistent().StartCoroutine([]() -> Task { co_yield nullptr; }());
        Engine::Step(1.0f / 60.0f);
    }
    Engine::Reset();
}
BENCHMARK(BM_StartAndFinishTask);
}  // namespace

BENCHMARK_MAIN();
