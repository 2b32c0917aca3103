// Two bosses casting travelling waves through 200 fighting units, headless on one core, through the
// real rules (the player's aiming gizmo answered by a floor tap each cast, the animation timeline,
// the waves' interval checks, the damage pipeline): the heap allocations of a steady-state frame
// (goal: 0) with about five waves in flight, and one wave tick against the bare area query it
// stands on, over the same crowd (goal: the tick at most 1.5 times the query). The units cannot die,
// so the fight stays steady.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AnchorRatios.h"
#include "BossAreaAtCentre.h"
#include "BakingBossSkillServices.h"
#include "CountingAllocator.h"
#include "SteadyFrames.h"
#include "core/collections/CVHash.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/util/CVRandom.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/boss/skills/BossSkillAssetLoader.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/melee/BossMeleeLineRangeComponent.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/queries/QueryResult.h"
#include "units/core/skills/SkillUtil.h"
#include "support/FightController.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestBoss.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"

namespace {

using namespace Corvane::Gameplay::Unit;

constexpr int Units = 200;
constexpr std::uint32_t Immortal = EntityContraint::CanTakeDamage | EntityContraint::CanTakeBasicDamage | EntityContraint::CanTakeSkillDamage;

nlohmann::json WaveAsset() {
    return nlohmann::json{
        {"Kind", "BossMeleeLineRange"},
        {"Definition",
         {{"BasicBossSkillSettings", {{"Cooldown", 0.9}, {"HasAnimation", true}, {"AnimationName", "Skill"}}},
          {"DamageSettings", {{"AttackRange", 30.0}, {"Damage", 5.0}, {"DamageRadius", 3.0}}},
          {"Duration", 2.5},
          {"CheckCollisionInterval", 0.1}}}};
}

struct Arena {
    Arena() : level(200, 2) {
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(42);
        Corvane::Gameplay::Tasks::WaitForSecondsManager::Setup();
        ApplicableEffectManager::Setup();
        BossSkills::IBossSkillServices::Install(&services);
        for (int i = 0; i < Units / 2; ++i) {
            const float x = static_cast<float>((i % 10) * 3 - 15);
            const float z = static_cast<float>((i / 10) * 3 - 15);
            auto* hero = TestSupport::MakeMeleeUnit(
                {.Name = "Hero", .Team = Teams::HeroesTeam, .Position = {x, 0, z}, .Health = 500, .Damage = 5, .Flags = Immortal});
            auto* minion = TestSupport::MakeMeleeUnit(
                {.Name = "Minion", .Team = Teams::PlayerTeam, .Position = {x + 1, 0, z}, .Health = 500, .Damage = 5, .Flags = Immortal});
            hero->Components.Alive.LifeRegen = {50, 50};
            minion->Components.Alive.LifeRegen = {50, 50};
            controller.AddEntity(*hero);
            controller.AddEntity(*minion);
            if (i == 0) firstHero = hero;
        }
        for (float x : {-20.0f, 20.0f}) {
            auto loaded = BossSkills::BossSkillAssetLoader::FromJson(WaveAsset(), "bench", 600);
            auto* skill = dynamic_cast<BossSkills::BossMeleeLineRangeComponent*>(loaded.Skill.get());
            std::vector<std::unique_ptr<Skills::IBossSkillComponent>> skills;
            skills.push_back(std::move(loaded.Skill));
            auto* boss = TestSupport::MakeTestBoss(
                {.Controller = Bosses::BossController::Player, .Position = {x, 0, -20}, .Health = 100000, .Flags = Immortal}, std::move(skills));
            bosses.push_back({boss, skill});
        }
    }
    ~Arena() {
        Platform::Engine::Reset();
        BossSkills::IBossSkillServices::Install(nullptr);
        ApplicableEffectManager::Release();
        Corvane::Gameplay::Tasks::WaitForSecondsManager::Release();
    }

    // Each boss aims its wave through the crowd as soon as it may (its cooldowns counted as its
    // controller counts them).
    void Frame() {
        for (auto& [boss, skill] : bosses) {
            Skills::SkillUtil::UpdateBossSkillCasterCooldowns(boss->SkillCasterComponent, 1.0f);
            if (!skill->IsAvailable() || boss->SkillCasterComponent.Casting) continue;
            skill->Cast();
            Bosses::IBossControllerServices::Current().OnFloorTapped().Call(Platform::Vector3(-boss->GetTransform()->Position().x, 0, 20));
        }
        Platform::Engine::Step(1.0f / 60.0f);
    }
    int Waves() const {
        int n = 0;
        for (const auto& b : bosses) n += b.second->RunningWaves();
        return n;
    }

    TestSupport::UnitLevel level;
    TestSupport::FightController controller;
    Bench::BakingBossSkillServices services;
    std::vector<std::pair<TestSupport::TestBoss*, BossSkills::BossMeleeLineRangeComponent*>> bosses;
    TestSupport::TestMeleeUnit* firstHero = nullptr;
};

void BM_BossWavesFrame(benchmark::State& state) {
    Platform::Engine::Reset();
    {
        Arena arena;
        long long waves = 0;
        const double frames = Bench::MeasureSteadyFrames(state, 900, [&] { arena.Frame(); }, [&] { waves += arena.Waves(); });
        state.counters["waves in flight"] = static_cast<double>(waves) / frames;
    }
}
BENCHMARK(BM_BossWavesFrame)->Unit(benchmark::kMicrosecond);

// One wave check in the crowd: the area query, the skip of units already hit and the damage.
void BM_WaveTick(benchmark::State& state) {
    Platform::Engine::Reset();
    {
        Arena arena;
        for (int i = 0; i < 60; ++i) Platform::Engine::Step(1.0f / 60.0f);
        auto* boss = arena.bosses[0].first;
        Queries::QueryResult<IEntity*> result(16);
        Corvane::Gameplay::Collections::CVHash hit(16);
        DamageInAreaWrapper area = Bench::BossAreaAtCentre(*boss, result, 5.0f);
        // A wave hurts each unit once: most of its checks find units already hit.
        CombatUtil::DealDamageInRadiusExcept(area, hit, nullptr, 1);
        for (auto _ : state) {
            benchmark::DoNotOptimize(CombatUtil::DealDamageInRadiusExcept(area, hit, nullptr, 1));
        }
    }
}
BENCHMARK(BM_WaveTick)->Unit(benchmark::kNanosecond);

// The bare area query the tick stands on, same centre, radius and crowd.
void BM_WaveQuery(benchmark::State& state) {
    Platform::Engine::Reset();
    {
        Arena arena;
        for (int i = 0; i < 60; ++i) Platform::Engine::Step(1.0f / 60.0f);
        auto* boss = arena.bosses[0].first;
        Queries::QueryResult<IEntity*> result(16);
        for (auto _ : state) {
            CombatUtil::GetEnemiesInArea(*boss, {0, 0, 0}, 3.0f, result);
            benchmark::DoNotOptimize(result.Data.Count);
            result.Data.Clear();
        }
    }
}
BENCHMARK(BM_WaveQuery)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    return Bench::RunPrintingRatios(argc, argv, {{"one wave tick over the bare area query it stands on", "BM_WaveTick", "BM_WaveQuery", "<= 1.5"}});
}
