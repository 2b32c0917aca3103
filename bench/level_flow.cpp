// The level flow's per-frame and per-spawn costs: a thousand seekers in flight (time per projectile
// and heap allocations per frame) and a warm spawn through the spawn service (allocations per spawn);
// and a level's set-up and release of its unit and level services inside a level's context, against
// the same outside any context (the state kept between fights, as the class statics kept it), with the
// ratio printed last.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <memory>

#include "core/loop/GameLoopManager.h"
#include "level/LevelContext.h"
#include "level/flow/projectiles/LootController.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "level/flow/spawn/TriggerStaySpawnPointController.h"
#include "core/pools/scene/ScenePool.h"
#include "level/flow/SeekerProjectile.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/projectiles/ProjectileController.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "units/core/Entity.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/skills/SkillAnimationManager.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/core/rules/EntityUtil.h"

#include "CountingAllocator.h"
#include "ReadyUnitController.h"
#include "RunTimesReporter.h"

namespace {

using namespace Corvane::Gameplay;
using GameLoop::GameLoopManager;

struct MissingSkill final : Level::IHasProjectile<Level::SeekerProjectile> {
    bool CheckProjectileCollision(Level::SeekerProjectile&) override { return false; }
};

// Each frame flies a thousand seekers that never reach their target; every fifth frame tests hits.
void BM_ThousandSeekersInFlight(benchmark::State& state) {
    Platform::Engine::Reset();
    GameLoopManager::Setup();
    GameLoopManager::ShouldUpdate = true;
    using Pool::Scene::ScenePool;
    if (!ScenePool::IsKind<Level::SeekerProjectile>()) ScenePool::RegisterKind<Level::SeekerProjectile>();
    Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
    ScenePool::Setup();
    auto* templ = Platform::GameObject::Create("Seeker");
    templ->SetActive(false);
    auto* seeker = templ->AddComponent<Level::SeekerProjectile>();
    seeker->SetUniqueId(42);
    seeker->TimeToLive = 1.0e9f;
    seeker->ProjectileSpeed = 0.001f;
    ScenePool::Add<Level::SeekerProjectile>(seeker, 1000);
    Level::ProjectileController::Setup();
    auto* target = Platform::GameObject::Create("Target");
    target->GetTransform().SetPosition({1000, 0, 0});
    MissingSkill skill;
    for (int i = 0; i < 1000; ++i) {
        Level::ProjectileController::LaunchSeekerProjectile(42, skill, target->GetTransform(), {0, 0, static_cast<float>(i)}, {1, 1, 1});
    }
    for (int i = 0; i < 10; ++i) GameLoopManager::RunFramePass();

    const std::uint64_t allocationsBefore = Bench::HeapAllocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) GameLoopManager::RunFramePass();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Read before the first counter is stored: adding a counter allocates its name and entry.
    const std::uint64_t allocations = Bench::HeapAllocations() - allocationsBefore;
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ns_per_projectile"] =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / (iterations * 1000.0);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;

    Level::ProjectileController::Release();
    ScenePool::Release();
    GameLoopManager::Release();
    Platform::Engine::Reset();
}
BENCHMARK(BM_ThousandSeekersInFlight);

// A spawn through TrySpawn (room under the limit) and the unit's death, on warm lists.
void BM_WarmTrySpawn(benchmark::State& state) {
    Platform::Engine::Reset();
    Unit::UnitRegister::Setup();
    Unit::UnitRegister::EnemiesCountLimit() = 20;
    Level::SpawnPointUtil::Setup();
    auto* unitObject = Platform::GameObject::Create("Unit");
    auto* entity = unitObject->AddComponent<Unit::Entity>();
    Unit::Components::UnitComponent unitComponent;
    entity->AddEntityComponent(unitComponent);
    Bench::ReadyUnitController controller;
    controller.unit = entity;
    Unit::EntityUtil::RegisterEntityController(Unit::EntityControllerType::BasicUnitController, &controller);
    auto* point = Platform::GameObject::Create("Point")->AddComponent<Level::SpawnPoint>();
    point->BaseConfig.ToSpawn = entity;
    for (int i = 0; i < 10; ++i) {
        Level::SpawnPointUtil::TrySpawn(*point);
        unitComponent.GetOnDeathCallback().Call(&unitComponent);
    }

    const std::uint64_t allocationsBefore = Bench::HeapAllocations();
    for (auto _ : state) {
        Level::SpawnPointUtil::TrySpawn(*point);
        unitComponent.GetOnDeathCallback().Call(&unitComponent);
    }
    state.counters["allocs_per_spawn"] =
        static_cast<double>(Bench::HeapAllocations() - allocationsBefore) / static_cast<double>(state.iterations());

    Unit::EntityUtil::UnregisterEntityController(Unit::EntityControllerType::BasicUnitController, &controller);
    Level::SpawnPointUtil::Release();
    Unit::UnitRegister::Release();
    Platform::Engine::Reset();
}
BENCHMARK(BM_WarmTrySpawn);

// The services a level sets up and releases whose state its context keeps: range(0) 1 sets them up in
// a level's context begun and ended each time, 0 outside any context.
void BM_LevelServicesSetUpAndRelease(benchmark::State& state) {
    Platform::Engine::Reset();
    GameLoopManager::Setup();
    const bool inContext = state.range(0) != 0;
    const std::uint64_t allocationsBefore = Bench::HeapAllocations();
    for (auto _ : state) {
        if (inContext) Corvane::Level::LevelContext::Begin({});
        Level::TriggerStaySpawnPointController::Setup();
        Level::SpawnPointTriggerController::Setup();
        Unit::Movement::FollowerManager::Setup();
        Level::LootController::Setup();
        Unit::UnitRegister::Setup();
        Unit::Npc::BasicUnitController::Setup();
        Unit::Movement::MovementManager::Setup();
        Unit::Skills::SkillAnimationManager::Setup();
        Unit::ApplicableEffectManager::Setup();
        Unit::ApplicableEffectManager::Release();
        Unit::Skills::SkillAnimationManager::Release();
        Unit::Movement::MovementManager::Release();
        Unit::Npc::BasicUnitController::Release();
        Unit::UnitRegister::Release();
        Level::LootController::Release();
        Unit::Movement::FollowerManager::Release();
        Level::SpawnPointTriggerController::Release();
        Level::TriggerStaySpawnPointController::Release();
        if (inContext) Corvane::Level::LevelContext::End();
        GameLoopManager::RunFramePass();
    }
    state.counters["allocs_per_level"] =
        static_cast<double>(Bench::HeapAllocations() - allocationsBefore) / static_cast<double>(state.iterations());
    GameLoopManager::Release();
    Platform::Engine::Reset();
}
BENCHMARK(BM_LevelServicesSetUpAndRelease)->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto ratio = reporter.Ratio("BM_LevelServicesSetUpAndRelease/1", "BM_LevelServicesSetUpAndRelease/0")) {
        std::printf("level services set-up and release, in a level's context / outside any: %.3f (goal at most 1)\n", *ratio);
    }
    benchmark::Shutdown();
    return 0;
}
