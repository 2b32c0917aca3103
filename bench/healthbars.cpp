// Health bars: the frame cost of 100 and of 300 draining, following bars (allocations counted per
// frame, the ratio printed last; the goal is no allocation and at most 3.5 times the cost of 100).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "game/CompositionRoot.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/UIFollowerController.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "units/core/Entity.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/DummyReferencesComponent.h"

#include "CountingAllocator.h"
#include "RunTimesReporter.h"

namespace {

using namespace Corvane::Gameplay;
using UI::InGame::HealthBar::EntityHealthBar;
using UI::InGame::HealthBar::HealthBarController;
using UI::InGame::UIFollowers::UIFollowerController;
using GameLoop::GameLoopManager;


// Builds a scene with a pooled bar template, two cameras and a given number of units, then times
// the game loop's update pass while one unit's health changes before each pass. Set-up goes from
// the shared services to their users: engine and loop, scene pool, cameras, the two controllers,
// the template, and last the units. A unit record owns its components, but the entity and the bar
// controller receive them by reference or raw pointer, so the records have to outlive both. The
// two bar counts run the same code, and the program ends by dividing their times.
struct BarUnit {
    Unit::Entity* entity = nullptr;
    std::unique_ptr<Unit::Components::AliveEntityComponent> alive;
    std::unique_ptr<Unit::Components::DummyReferencesComponent> dummies;
};

// Used only for warming up: the timed loop calls RunFramePass alone, so neither the engine step
// nor the late pass is part of the measured cost.
void Frame(float dt) {
    Platform::Engine::Step(dt);
    GameLoopManager::RunFramePass();
    GameLoopManager::RunLateFramePass();
}

void Bars(benchmark::State& state, int count) {
    Corvane::Game::CompositionRoot::Install();
    Platform::Engine::Reset();
    GameLoopManager::Setup();
    GameLoopManager::ShouldUpdate = true;
    GameLoopManager::ShouldLateUpdate = true;
    Platform::GameObject::Create("ScenePool")->AddComponent<Pool::Scene::ScenePool>();
    Pool::Scene::ScenePool::Setup();
    auto* game = Platform::GameObject::Create("GameCamera")->AddComponent<Platform::Camera>();
    game->GetGameObject()->GetTransform().SetPosition(Platform::Vector3(0, 0, -30));
    auto* ui = Platform::GameObject::Create("UICamera")->AddComponent<Platform::Camera>();
    ui->orthographic = true;
    ui->orthographicSize = 360.0f;
    Platform::GameObject* parent = Platform::GameObject::Create("HealthBarsParent");
    parent->AddComponent<Platform::UI::Panel>();
    UIFollowerController::Setup(game, ui);
    UIFollowerController::SetupBoundlessLayer(UI::InGame::UIFollowers::UIFollowerLayer::HealthBars);
    HealthBarController::Setup(parent, 4.0f);

    Platform::GameObject* root = Platform::GameObject::Create("bar");
    // The template is switched off before its components are added, and it is never switched on
    // here; it only serves the pool as the pattern for its bars.
    root->SetActive(false);
    auto* bar = root->AddComponent<EntityHealthBar>();
    // The same 2 appears as the pool key in AddToPool and as HealthBarType on every unit below.
    // Change all three together, or the units ask for a bar that this pool was not filled with.
    bar->SetUniqueId(2);
    bar->Container = root->AddComponent<Platform::UI::Widget>();
    for (auto* part : {&bar->HealthBar, &bar->BackHealthBar}) {
        Platform::GameObject* go = Platform::GameObject::Create("part");
        go->GetTransform().SetParent(&root->GetTransform(), false);
        *part = go->AddComponent<Platform::UI::Sprite>();
    }
    // One pooled bar for each unit, so the pool's size follows the benchmark's count.
    Pool::Scene::ScenePool::AddToPool<EntityHealthBar>(root, 2, count);
    for (int i = 0; i < 10; ++i) Frame(1.0f / 60.0f);  // the pools fill in batches

    std::vector<BarUnit> units(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        BarUnit& u = units[static_cast<std::size_t>(i)];
        u.entity = Platform::GameObject::Create("Unit")->AddComponent<Unit::Entity>();
        u.entity->SetId(i + 1);
        Platform::GameObject* point = Platform::GameObject::Create("DummyHealthBar");
        // Lays the points out in rows of 20, using integer division for the row: i = 45 gives x =
        // 5 - 10 = -5 and y = 2 - 7 = -5.
        point->GetTransform().SetPosition(Platform::Vector3(static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) - 7.0f, 0.0f));
        u.alive = std::make_unique<Unit::Components::AliveEntityComponent>();
        u.alive->Health.CurrentValue = 100.0f;
        u.alive->Health.DefaultValue = 100.0f;
        u.alive->HealthBar.HealthBarType = 2;
        u.dummies = std::make_unique<Unit::Components::DummyReferencesComponent>();
        u.dummies->DummyReferences.push_back({Unit::DummyReferenceType::DummyHealthBar, &point->GetTransform()});
        u.entity->AddEntityComponent(*u.alive);
        u.entity->AddEntityComponent(*u.dummies);
        // Comes last for each unit, once its health, bar type, dummy point and entity are all in
        // place.
        HealthBarController::RegisterEntityHealthBar(u.alive.get(), Unit::Teams::HeroesTeam);
    }
    for (int i = 0; i < 5; ++i) Frame(1.0f / 60.0f);

    std::uint64_t frames = 0;
    int hit = 0;
    const std::uint64_t before = Bench::HeapAllocations();
    // The index walks round the units, so with 100 bars each unit is hit once every 100 frames and
    // with 300 once every 300; the number of hits per frame stays at one in both runs.
    for (auto _ : state) {
        // Every frame one unit is hit and every bar follows its unit.
        BarUnit& u = units[static_cast<std::size_t>(hit++ % count)];
        // Health falls 100, 93, 86 and so on to 16 and 9; 9 is not above 10, so the next hit puts
        // it back to 100. The value never reaches zero and changes on every hit, however long the
        // loop runs.
        u.alive->Health.CurrentValue = u.alive->Health.CurrentValue > 10.0f ? u.alive->Health.CurrentValue - 7.0f : 100.0f;
        u.alive->OnHealthChange.Call(u.alive.get());
        GameLoopManager::RunFramePass();
        ++frames;
    }
    // The right side of an assignment is evaluated first, so the allocation count is read before
    // the counter's name and entry are allocated.
    state.counters["allocs_per_frame"] = static_cast<double>(Bench::HeapAllocations() - before) / static_cast<double>(frames);
    HealthBarController::Release();
    UIFollowerController::Release();
    Pool::Scene::ScenePool::Release();
    Platform::Engine::Reset();
    GameLoopManager::Release();
    // Kept until after the controllers, the pool and the engine have let go, since they were given
    // pointers into these components.
    units.clear();
}

void BM_HundredHealthBars(benchmark::State& state) { Bars(state, 100); }
BENCHMARK(BM_HundredHealthBars);
void BM_ThreeHundredHealthBars(benchmark::State& state) { Bars(state, 300); }
BENCHMARK(BM_ThreeHundredHealthBars);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The two names must match the registered functions. The ratio is optional: without one, for
    // instance when a filter leaves out a run, nothing is printed.
    if (const auto ratio = reporter.Ratio("BM_ThreeHundredHealthBars", "BM_HundredHealthBars")) {
        std::printf("300 bars / 100 bars, time per frame: %.2f (goal at most 3.5)\n", *ratio);
    }
    return 0;
}
