// The trigger checker against the bare containment tests it has to make: thirty triggers (boxes and
// spheres) checked every frame against two hundred walking units, beside the same 6,000 tests on the
// units' positions read once a frame. The ratio is printed last.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "units/core/Entity.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace {

using namespace Corvane::Gameplay;
using GameLoop::GameLoopManager;
using Platform::Vector3;

constexpr int TriggerCount = 30;
constexpr int UnitCount = 200;

// Owns the two components through its unique_ptrs, while Entity only points at a component that
// sits on a GameObject. Field keeps the walkers alive until its destructor body has finished, so
// both parts still exist while the engine is reset.
struct Walker {
    Unit::Entity* Entity = nullptr;
    std::unique_ptr<Unit::Components::UnitComponent> UnitPart;
    std::unique_ptr<Unit::Components::WorldEntityComponent> World;
};

// Two hundred units on a 60 x 60 field, moved a little every frame so that some enter and leave.
struct Field {
    std::vector<Walker> Walkers;
    std::vector<Level::SpawnPointTrigger*> Triggers;
    std::uint32_t Step = 0;

    Field() {
        Platform::Engine::Reset();
        GameLoopManager::Setup();
        GameLoopManager::ShouldUpdate = true;
        GameLoopManager::ShouldLateUpdate = true;
        Unit::UnitRegister::Setup();
        Level::SpawnPointTriggerController::Setup();
        for (int i = 0; i < TriggerCount; ++i) {
            auto* go = Platform::GameObject::Create("Trigger");
            // The object stays inactive while the trigger is added and configured, so that
            // whatever it does on being switched on finds its config complete.
            go->SetActive(false);
            // Six columns 10 apart and five rows 12 apart: trigger 13 stands in column 1, row 2,
            // at x = 15, z = 29.
            go->GetTransform().SetPosition({static_cast<float>((i % 6) * 10 + 5), 0.0f, static_cast<float>((i / 6) * 12 + 5)});
            auto* trigger = go->AddComponent<Level::SpawnPointTrigger>();
            auto& config = trigger->TriggerTriggerConfig;
            config.FramesToSkip = 1;
            config.IsBoxTrigger = i % 2 == 0;
            config.Size = {4, 2, 4};
            config.Radius = 2.5f;
            go->SetActive(true);
            Triggers.push_back(trigger);
        }
        Walkers.resize(UnitCount);
        for (int i = 0; i < UnitCount; ++i) {
            Walker& w = Walkers[static_cast<std::size_t>(i)];
            auto* go = Platform::GameObject::Create("Unit");
            // 7 and 13 share no factor with 60, so the places repeat after sixty units: units 0,
            // 60, 120 and 180 all start at the origin, and the 200 units begin on 60 distinct
            // spots.
            go->GetTransform().SetPosition({static_cast<float>((i * 7) % 60), 0.0f, static_cast<float>((i * 13) % 60)});
            w.Entity = go->AddComponent<Unit::Entity>();
            w.UnitPart = std::make_unique<Unit::Components::UnitComponent>();
            w.World = std::make_unique<Unit::Components::WorldEntityComponent>();
            w.World->Transform = &go->GetTransform();
            w.Entity->AddEntityComponent(*w.UnitPart);
            w.Entity->AddEntityComponent(*w.World);
            w.Entity->AddFlag(Unit::EntityContraint::CanTriggerSpawnPoint);
            Unit::UnitRegister::RegisterEntity(*w.UnitPart);
        }
    }
    // The body runs before the members are destroyed, so the trigger controller, the engine's
    // objects and the register are gone before the walkers' components are freed. The loop manager
    // is released last, after everything that was set up on top of it.
    ~Field() {
        Level::SpawnPointTriggerController::Release();
        Platform::Engine::Reset();
        Unit::UnitRegister::Release();
        GameLoopManager::Release();
    }
    void Move() {
        ++Step;
        for (std::size_t i = 0; i < Walkers.size(); ++i) {
            Platform::Transform& t = *Walkers[i].World->Transform;
            Vector3 p = t.Position();
            // A unit steps one way for twenty frames and back for twenty, so it swings by about
            // one unit and never drifts off the field. The index shifts the phase: at Step 1 unit
            // 0 moves right, while unit 25 (26 % 40) moves left.
            p.x += ((Step + i) % 40 < 20) ? 0.05f : -0.05f;
            t.SetPosition(p);
        }
    }
};

double NanosecondsSince(std::chrono::steady_clock::time_point start) {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
}

// Carries the checker's figure over to the second benchmark. Zero means the checker has not run.
double checkerNsPerFrame = 0.0;
double bareNsPerFrame = 0.0;

void BM_TriggerChecker(benchmark::State& state) {
    Field field;
    // Five untimed frames let the work of the first passes fall outside the measurement.
    for (int i = 0; i < 5; ++i) {
        GameLoopManager::RunFramePass();
        GameLoopManager::RunLateFramePass();
    }
    double spent = 0.0;
    for (auto _ : state) {
        field.Move();
        GameLoopManager::RunFramePass();
        // The clock covers the late pass alone. Moving the units and the ordinary frame pass stay
        // outside it, so ns_per_frame is the figure to read: the library's own time column
        // includes them.
        const auto start = std::chrono::steady_clock::now();
        GameLoopManager::RunLateFramePass();
        spent += NanosecondsSince(start);
    }
    checkerNsPerFrame = spent / static_cast<double>(state.iterations());
    state.counters["ns_per_frame"] = checkerNsPerFrame;
}
BENCHMARK(BM_TriggerChecker);

// The same tests with nothing around them: each unit's position read once, every trigger tested.
void BM_BareContainment(benchmark::State& state) {
    Field field;
    std::vector<Vector3> positions(UnitCount);
    int inside = 0;
    double spent = 0.0;
    for (auto _ : state) {
        field.Move();
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < field.Walkers.size(); ++i) positions[i] = field.Walkers[i].World->Transform->Position();
        for (const Level::SpawnPointTrigger* trigger : field.Triggers) {
            // The centre is read once per trigger, outside the inner loop, so that the loop does
            // little beyond the 30 x 200 Contains calls.
            const Vector3 centre = trigger->GetGameObject()->GetTransform().Position();
            for (const Vector3& p : positions) inside += trigger->TriggerTriggerConfig.Contains(centre, p) ? 1 : 0;
        }
        spent += NanosecondsSince(start);
        // Keeps the count in use, or the compiler could drop the tests being timed.
        benchmark::DoNotOptimize(inside);
    }
    bareNsPerFrame = spent / static_cast<double>(state.iterations());
    state.counters["ns_per_frame"] = bareNsPerFrame;
    // The ratio needs the checker's result from earlier in the same process, which registration
    // order provides. If a filter leaves the checker out, the counter is omitted.
    if (checkerNsPerFrame > 0.0) state.counters["checker_over_bare"] = checkerNsPerFrame / bareNsPerFrame;
}
BENCHMARK(BM_BareContainment);

}  // namespace

BENCHMARK_MAIN();
