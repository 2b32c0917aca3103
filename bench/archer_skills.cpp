// Archer bosses keeping rooting grounds alive in a crowd of 300 fighting units, headless on one core,
// through the real rules (the player's aiming gizmo answered by a floor tap each cast, the animation
// timeline, the areas' ticks, the damage pipeline and the roots): the heap allocations of a
// steady-state frame (goal: 0) with about ten areas alive, and one area tick against the bare area
// query it stands on, over the same crowd (goal: the tick at most 1.5 times the query). The units
// cannot die, so the fight stays steady.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AnchorRatios.h"
#include "BossAreaAtCentre.h"
#include "CountingAllocator.h"
#include "SteadyFrames.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/util/CVRandom.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/boss/skills/BossSkillAssetLoader.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/ranged/BossRangedAoEContinuousRootAttackComponent.h"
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
using BossSkills::BossRangedAoEContinuousRootAttackComponent;

constexpr int Units = 300;
constexpr std::uint32_t Immortal = EntityContraint::CanTakeDamage | EntityContraint::CanTakeBasicDamage |
                                   EntityContraint::CanTakeSkillDamage | EntityContraint::CanBeRooted;

// The skills' clips baked from the boss's animator, as the level's services do.
class BakingServices final : public BossSkills::IBossSkillServices {
public:
    bool BakeSkillSettings(BossSkills::BasicBossSkillSettings& settings, Bosses::Boss& boss) override {
        if (settings.HasAnimation && boss.AnimationComponent.Animator != nullptr) {
            if (const auto* clip = boss.AnimationComponent.Animator->FindClip(settings.Animation.ClipName)) {
                Skills::SkillUtil::BakeAnimationEvents(settings.Animation, *clip, 1.0f);
            }
        }
        return true;
    }
};

// A ground that lives 5 s and ticks every 0.5 s, cast again each second: about five per boss.
nlohmann::json RootAsset() {
    return nlohmann::json{{"Kind", "BossRangedAoEContinuousRootAttack"},
                          {"Definition",
                           {{"BasicBossSkillSettings", {{"Cooldown", 1.0}, {"HasAnimation", true}, {"AnimationName", "Skill"}}},
                            {"DamageSettings", {{"AttackRange", 40.0}, {"Damage", 5.0}, {"DamageRadius", 3.0}}},
                            {"Root", {{"Chance", 1.0}}},
                            {"Duration", 5.0},
                            {"DamageInterval", 0.5}}}};
}

struct Arena {
    Arena() : level(200, 2) {
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(42);
        Corvane::Gameplay::Tasks::WaitForSecondsManager::Setup();
        ApplicableEffectManager::Setup();
        BossSkills::IBossSkillServices::Install(&services);
        for (int i = 0; i < Units / 2; ++i) {
            const float x = static_cast<float>((i % 15) * 3 - 21);
            const float z = static_cast<float>((i / 15) * 3 - 15);
            auto* hero = TestSupport::MakeMeleeUnit(
                {.Name = "Hero", .Team = Teams::HeroesTeam, .Position = {x, 0, z}, .Health = 500, .Damage = 5, .Flags = Immortal});
            auto* minion = TestSupport::MakeMeleeUnit(
                {.Name = "Minion", .Team = Teams::PlayerTeam, .Position = {x + 1, 0, z}, .Health = 500, .Damage = 5, .Flags = Immortal});
            hero->Components.Alive.LifeRegen = {50, 50};
            minion->Components.Alive.LifeRegen = {50, 50};
            controller.AddEntity(*hero);
            controller.AddEntity(*minion);
        }
        for (float x : {-20.0f, 20.0f}) {
            auto loaded = BossSkills::BossSkillAssetLoader::FromJson(RootAsset(), "bench", 601);
            auto* skill = dynamic_cast<BossRangedAoEContinuousRootAttackComponent*>(loaded.Skill.get());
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

    // Each boss places a ground in the crowd as soon as it may, each time a little further along.
    void Frame() {
        for (auto& [boss, skill] : bosses) {
            Skills::SkillUtil::UpdateBossSkillCasterCooldowns(boss->SkillCasterComponent, 1.0f);
            if (!skill->IsAvailable() || boss->SkillCasterComponent.Casting) continue;
            skill->Cast();
            ++casts;
            const float x = static_cast<float>((casts * 7) % 36 - 18);
            Bosses::IBossControllerServices::Current().OnFloorTapped().Call(Platform::Vector3(x, 0, static_cast<float>((casts * 5) % 24 - 12)));
        }
        Platform::Engine::Step(1.0f / 60.0f);
    }
    int Areas() const {
        int n = 0;
        for (const auto& b : bosses) n += static_cast<int>(b.second->Areas().size());
        return n;
    }

    TestSupport::UnitLevel level;
    TestSupport::FightController controller;
    BakingServices services;
    std::vector<std::pair<TestSupport::TestBoss*, BossRangedAoEContinuousRootAttackComponent*>> bosses;
    int casts = 0;
};

void BM_ArcherGroundsFrame(benchmark::State& state) {
    Platform::Engine::Reset();
    {
        Arena arena;
        long long areas = 0;
        const double frames = Bench::MeasureSteadyFrames(state, 900, [&] { arena.Frame(); }, [&] { areas += arena.Areas(); });
        state.counters["areas alive"] = static_cast<double>(areas) / frames;
    }
}
BENCHMARK(BM_ArcherGroundsFrame)->Unit(benchmark::kMicrosecond);

// One ground tick in the crowd: the area query, the damage and the root of each unit hurt.
void BM_GroundTick(benchmark::State& state) {
    Platform::Engine::Reset();
    {
        Arena arena;
        for (int i = 0; i < 60; ++i) Platform::Engine::Step(1.0f / 60.0f);
        auto* boss = arena.bosses[0].first;
        Queries::QueryResult<IEntity*> result(16);
        DamageInAreaWrapper area = Bench::BossAreaAtCentre(*boss, result, 5.0f);
        auto* skill = arena.bosses[0].second;
        for (auto _ : state) {
            benchmark::DoNotOptimize(CombatUtil::DealDamageInRadiusAndNotify(*skill, area));
        }
    }
}
BENCHMARK(BM_GroundTick)->Unit(benchmark::kNanosecond);

// The bare area query the tick stands on, same centre, radius and crowd.
void BM_GroundQuery(benchmark::State& state) {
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
BENCHMARK(BM_GroundQuery)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    return Bench::RunPrintingRatios(argc, argv, {{"one rooting-ground tick over its area query", "BM_GroundTick", "BM_GroundQuery", "<= 1.5"}});
}
