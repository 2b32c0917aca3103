// The mode's team editing: a warm cycle of the inventory screen's batching (twenty edits taken from
// the pools, their arguments set, added, the batch sent at the size limit and answered) in time per
// edit and heap allocations per cycle, which the pools keep at 0 once warmed up. The server call is a
// stand-in answering at once: its request record is the network layer's, measured by the wire bench.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>

#include "CountingAllocator.h"
#include "net/records/pvp/CachedAction.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "pvp/team/inventory/CachedActionsManager.h"

namespace {

using Corvane::Multiplayer::CachedActionsManager;
using POCO::Multiplayer::CachedAction;

void BM_BatchingCycle(benchmark::State& state) {
    auto* manager = Platform::GameObject::Create("Batches")->AddComponent<CachedActionsManager>();
    std::function<void()> answer;
    manager->Sender = [&answer](const CachedActionsManager::Batch&, std::function<void()> done,
                                std::function<void(Corvane::Network::Service::BusinessErrors)>) { answer = std::move(done); };
    auto cycle = [&] {
        for (int i = 0; i < CachedActionsManager::CACHED_ACTIONS_LENGTH; ++i) {
            auto action = manager->Get();
            action->ActionType = CachedAction::Type::EQUIP_MINION;
            manager->SetArg(*action, CachedAction::Arg::MINION_ID, i);
            manager->SetArg(*action, CachedAction::Arg::FORMATION_ID, 1);
            manager->SetArg(*action, CachedAction::Arg::CELL_INDEX, i % 4);
            manager->Add(std::move(action));
        }
        if (answer) answer();
    };
    for (int i = 0; i < 3; ++i) cycle();
    const std::uint64_t allocationsBefore = Bench::HeapAllocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) cycle();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ns_per_edit"] = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) /
                                    (iterations * CachedActionsManager::CACHED_ACTIONS_LENGTH);
    state.counters["allocs_per_cycle"] = static_cast<double>(Bench::HeapAllocations() - allocationsBefore) / iterations;
    Platform::Engine::Reset();
}
BENCHMARK(BM_BatchingCycle);

}  // namespace

BENCHMARK_MAIN();
