// Units fighting on a world grid through the real rules (decision slots, skill choice, the animation
// timeline, the damage pipeline, re-binning), headless on one core: frames per second for 60 and 600
// units and the heap allocations of a steady-state frame (goal: 60 units at 60,000 frames per second
// or better, 0 allocations). The units cannot die, so the fight stays steady.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "support/FightController.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"

namespace {

using namespace Corvane::Gameplay::Unit;

void BM_UnitsFighting(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Platform::Engine::Reset();
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(42);
    {
        TestSupport::UnitLevel level(200, 2);
        TestSupport::FightController controller;
        const std::uint32_t immortal = EntityContraint::CanTakeDamage | EntityContraint::CanTakeBasicDamage | EntityContraint::CanTakeSkillDamage;
        for (int i = 0; i < n / 2; ++i) {
            const float x = static_cast<float>((i % 20) * 8 - 80);
            const float z = static_cast<float>((i / 20) * 3 - 80);
            auto* hero = TestSupport::MakeMeleeUnit(
                {.Name = "Hero", .Team = Teams::HeroesTeam, .Position = {x, 0, z}, .Health = 500, .Damage = 5, .Flags = immortal});
            auto* minion = TestSupport::MakeMeleeUnit(
                {.Name = "Minion", .Team = Teams::PlayerTeam, .Position = {x + 2, 0, z}, .Health = 500, .Damage = 5, .Flags = immortal});
            hero->Components.Alive.LifeRegen = {20, 20};
            minion->Components.Alive.LifeRegen = {20, 20};
            controller.AddEntity(*hero);
            controller.AddEntity(*minion);
        }
        // Past the first decision slots, casts and pool growth.
        for (int i = 0; i < 600; ++i) Platform::Engine::Step(1.0f / 60.0f);
        const auto before = Bench::HeapAllocations();
        long long frames = 0;
        for (auto _ : state) {
            Platform::Engine::Step(1.0f / 60.0f);
            ++frames;
        }
        state.counters["allocs/frame"] = static_cast<double>(Bench::HeapAllocations() - before) / static_cast<double>(frames);
        state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
        state.counters["x realtime"] = benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
        state.SetItemsProcessed(state.iterations() * n);
        Platform::Engine::Reset();
    }
}
BENCHMARK(BM_UnitsFighting)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
