// Object pool hand-out and take-back, timed callbacks and the task scheduler: time per operation and
// heap allocations per frame once warmed up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "core/collections/IIdentifier.h"
#include "core/loop/CVWaitForSeconds.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/TaskUtil.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/pools/CVPool.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableInstantiator.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Task.h"

#include "CountingAllocator.h"

namespace {

using namespace Corvane::Gameplay;
using GameLoop::GameLoopManager;

struct Record : Utils::IIdentifier {
    int32_t id = 0;
    int32_t Id() const override { return id; }
    void SetId(int32_t v) override { id = v; }
};

// Times the loop itself so the per-operation figure prints plainly in nanoseconds.
template <class Body>
void Run(benchmark::State& state, double operationsPerIteration, Body body) {
    const std::uint64_t allocationsBefore = Bench::HeapAllocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) body();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const std::uint64_t allocations = Bench::HeapAllocations() - allocationsBefore;
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ns_per_op"] =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) /
        (iterations * operationsPerIteration);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
}

void Frame() {
    Platform::Engine::Step(0.016f);
    GameLoopManager::RunFramePass();
}

// Each frame hands out and takes back a hundred records from a warm pool of a thousand.
void BM_PoolUseAndFree(benchmark::State& state) {
    GameLoopManager::Setup();
    Pool::CVPool<Record> pool;
    pool.WarmUp(std::make_shared<Pool::Specifics::DefaultPoolableInstantiator<Record>>(), nullptr, nullptr,
                std::make_shared<Pool::Specifics::DefaultPoolableIdentifier<Record>>(), 1000);
    for (int i = 0; i < 20; ++i) GameLoopManager::RunFramePass();
    std::vector<Record*> out;
    out.reserve(100);
    Run(state, 200, [&] {
        for (int i = 0; i < 100; ++i) out.push_back(pool.UseInstance());
        for (Record* r : out) pool.FreeInstance(r);
        out.clear();
    });
    pool.Release();
    GameLoopManager::Release();
}
BENCHMARK(BM_PoolUseAndFree);

// Each frame schedules a hundred timers due at once; they fire in the next frame.
void BM_TimersScheduledAndFired(benchmark::State& state) {
    Platform::Engine::Reset();
    GameLoopManager::Setup();
    Tasks::WaitForSecondsManager::Setup();
    int fired = 0;
    Frame();
    Run(state, 100, [&] {
        for (int i = 0; i < 100; ++i) Tasks::WaitForSecondsManager::WaitForSeconds(0.0f, [&fired] { ++fired; });
        Frame();
    });
    benchmark::DoNotOptimize(fired);
    Tasks::WaitForSecondsManager::Release();
    GameLoopManager::Release();
    Platform::Engine::Reset();
}
BENCHMARK(BM_TimersScheduledAndFired);

// A thousand tasks that wait on reused CVWaitForSeconds objects; one scheduler pass per frame.
void BM_TaskSchedulerPass(benchmark::State& state) {
    Platform::Engine::Reset();
    GameLoopManager::Setup();
    Tasks::TaskUtil::Setup();
    std::vector<Tasks::CVWaitForSeconds> waits(static_cast<std::size_t>(state.range(0)));
    for (auto& wait : waits) {
        Tasks::TaskUtil::StartCVTask([](Tasks::CVWaitForSeconds* w) -> Platform::Task {
            for (;;) co_yield w->SetSeconds(0.05f);
        }(&wait));
    }
    for (int i = 0; i < 100; ++i) Frame();  // the stack pools grew past their first size: let them fill
    Run(state, static_cast<double>(state.range(0)), [] { Frame(); });
    Tasks::TaskUtil::Release();
    GameLoopManager::Release();
    Platform::Engine::Reset();
}
BENCHMARK(BM_TaskSchedulerPass)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
