// Cost of one engine frame with many components and tasks, and the heap allocations a steady
// frame makes (expected: none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/TaskRunner.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
// The counting operator new takes its memory from malloc, so free is the matching release.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {
using namespace Platform;

struct Spinner : Component {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
    void LateUpdate() override { angle *= 0.5f; }
};

Task Waiter(int i) {
    while (true) {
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
    const long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        Engine::Step(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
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
