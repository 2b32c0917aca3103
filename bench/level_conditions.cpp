// The level conditions that hear every death: kill-all, a spawn-point watcher and the high score,
// all listening to one point while units spawn and die. Heap allocations per spawn and death, on
// warm lists (none expected).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "level/flow/SpawnPoint.h"
#include "level/flow/conditions/HighScoreCondition.h"
#include "level/flow/conditions/KillAllHeroesAllSpawnPointsCondition.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/conditions/MultipleUnitFromSpawnPointMustDieCondition.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "units/core/Entity.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/EntityUtil.h"

#include "CountingAllocator.h"
#include "ReadyUnitController.h"

namespace {

using namespace Corvane::Gameplay;

// Drives one reused unit through spawn, death and late death, ten thousand times per iteration,
// with three objectives registered in the level condition manager. The unit's component and its
// controller are locals that the registries reach by reference or pointer, so the services are
// released and the controller unregistered before the function returns. Objectives go in after the
// spawn points exist and before the first cycle, so that the warm-up already runs through their
// handlers.
void BM_TenThousandDeathsHeardByConditions(benchmark::State& state) {
    Platform::Engine::Reset();
    Unit::UnitRegister::Setup();
    Unit::UnitRegister::EnemiesCountLimit() = 20;
    Level::SpawnPointUtil::Setup();
    auto* entity = Platform::GameObject::Create("Unit")->AddComponent<Unit::Entity>();
    Unit::Components::UnitComponent unitComponent;
    unitComponent.Points = 3;
    entity->AddEntityComponent(unitComponent);
    Bench::ReadyUnitController controller;
    controller.unit = entity;
    Unit::EntityUtil::RegisterEntityController(Unit::EntityControllerType::BasicUnitController, &controller);
    // A conditional point whose units keep coming, and an ordinary one that never spawns, so that
    // no condition ends.
    auto* wave = Platform::GameObject::Create("Wave")->AddComponent<Level::SpawnPoint>();
    wave->BaseConfig.ToSpawn = entity;
    wave->BaseConfig.IsConditional = true;
    Platform::GameObject::Create("Idle")->AddComponent<Level::SpawnPoint>();

    auto& manager = *Level::LevelConditionManager::Instance();
    auto watcher = std::make_shared<Level::MultipleUnitFromSpawnPointMustDieCondition>();
    // These must equal the names given to the two spawn point objects above.
    watcher->SpawnPointNames = {"Wave", "Idle"};
    manager.AddObjective(std::make_shared<Level::KillAllHeroesAllSpawnPointsCondition>());
    manager.AddObjective(watcher);
    manager.AddObjective(std::make_shared<Level::HighScoreCondition>());

    auto cycle = [&] {
        // Each spawn is followed at once by its death, so spawned units do not pile up against the
        // limit of 20. The late callback comes after the death callback, and both get the same
        // component.
        Level::SpawnPointUtil::TrySpawn(*wave);
        unitComponent.GetOnDeathCallback().Call(&unitComponent);
        unitComponent.GetOnLateDeathCallback().Call(&unitComponent);
    };
    // Ten cycles let the lists grow to their working size before allocations are counted.
    for (int i = 0; i < 10; ++i) cycle();

    const std::uint64_t allocationsBefore = Bench::HeapAllocations();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) cycle();
    }
    // One iteration is 10000 cycles, so dividing by the iterations alone gives the figure per
    // 10000 deaths.
    state.counters["allocs_per_10000_deaths"] =
        static_cast<double>(Bench::HeapAllocations() - allocationsBefore) / static_cast<double>(state.iterations());
    // A check on the measurement, read before ClearAll: three objectives were added, so a value
    // below 3 means that one ended and the later cycles had fewer listeners.
    state.counters["conditions_ongoing"] = static_cast<double>(manager.OnGoingLevelCondition.size());

    manager.ClearAll();
    Unit::EntityUtil::UnregisterEntityController(Unit::EntityControllerType::BasicUnitController, &controller);
    Level::SpawnPointUtil::Release();
    Unit::UnitRegister::Release();
    Platform::Engine::Reset();
}
BENCHMARK(BM_TenThousandDeathsHeardByConditions);

}  // namespace

BENCHMARK_MAIN();
