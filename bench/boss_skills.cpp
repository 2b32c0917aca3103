// The boss skill sets casting in a crowd of 300 fighting units, headless on one core, through the
// real rules (the player's aiming gauge answered by a floor tap each cast, the animation timeline,
// the frame loop, the damage pipeline and a projectile service that lands each shot after its flight
// time): the heap allocations of a steady-state frame (goal: 0) with about ten lasting areas, five
// chains, three rains and forty shots running, and one life-steal tick against the bare query and
// hits it stands on, over the same crowd (goal: the tick at most 1.5 times them). The units cannot
// die, so the fight stays steady. Each skill set adds its rows here.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "AnchorRatios.h"
#include "BossAreaAtCentre.h"
#include "BakingBossSkillServices.h"
#include "CountingAllocator.h"
#include "SteadyFrames.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/util/CVRandom.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/boss/skills/BossSkillAssetLoader.h"
#include "units/boss/skills/IBossProjectiles.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/mage/BossMageAoEContinuousDamageStealAttackComponent.h"
#include "units/boss/skills/mage/BossMageChainLightningComponent.h"
#include "units/boss/skills/mage/BossMageProjectileFromAboveAttackComponent.h"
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

// Made as Units / 2 hero and minion pairs, so an odd number would lose one unit.
constexpr int Units = 300;
// Shares its name with the Bosses namespace that the using directive brings in, so that namespace
// is written out in full further down. The arena has two boss positions; a third boss would stand
// on the second.
constexpr int Bosses = 2;
constexpr std::uint32_t Immortal = EntityContraint::CanTakeDamage | EntityContraint::CanTakeBasicDamage | EntityContraint::CanTakeSkillDamage;

// Lobbed shots that land after their flight time, from a fixed ring of flights (as the level's
// pooled projectiles do, nothing is allocated per shot).
class LandingProjectiles final : public BossSkills::IBossProjectiles {
public:
    // In seconds of engine time. A rain firing every 0.07 s launches about 14 shots a second, so
    // three rains keep roughly 43 in the air, well within the 128 slots.
    static constexpr float Flight = 1.0f;

    // Line and seeker shots are refused; only the explosive arc below is simulated.
    bool LaunchLine(int, BossSkills::IBossProjectileSkill&, Platform::Vector3, Platform::Vector3, float, Platform::Vector3) override { return false; }
    bool LaunchArcSeekerWithSpeed(int, BossSkills::IBossProjectileSkill&, Platform::Transform&, Platform::Vector3, Platform::Vector3, float) override {
        return false;
    }
    // Takes the first free slot and keeps just the skill, the target and the landing time, as the
    // path has no effect on where or when the shot lands. With every slot taken it returns false
    // and the shot is not recorded; the ring never grows.
    bool LaunchArcExplosiveWithMidPoint(int, BossSkills::IBossProjectileSkill& skill, Platform::Vector3, Platform::Vector3, Platform::Vector3 target,
                                        Platform::Vector3) override {
        for (auto& f : _flights) {
            if (f.Skill != nullptr) continue;
            f = {&skill, target, Platform::Time::time() + Flight};
            return true;
        }
        return false;
    }
    float FlightDuration(int) override { return Flight; }
    void Bake(BossSkills::BossProjectileKind, int, int) override {}
    // Frees all of the skill's slots, so Land makes no further call through a pointer to it.
    void Forget(BossSkills::IBossProjectileSkill& skill) override {
        for (auto& f : _flights) {
            if (f.Skill == &skill) f.Skill = nullptr;
        }
    }
    void Land() {
        const float now = Platform::Time::time();
        for (auto& f : _flights) {
            if (f.Skill == nullptr || now < f.LandTime) continue;
            BossSkills::IBossProjectileSkill* skill = f.Skill;
            // The slot is freed before the skill is told. A launch made from inside the callback
            // may take this very slot, and clearing it afterwards would erase that new shot. Such
            // a shot is due a full Flight later, so this pass does not land it even if it reaches
            // its slot.
            f.Skill = nullptr;
            skill->CheckProjectileCollision({BossSkills::BossProjectileKind::ArcExplosive, f.Target, nullptr, {}});
        }
    }
    int InFlight() const {
        int n = 0;
        for (const auto& f : _flights) n += f.Skill != nullptr ? 1 : 0;
        return n;
    }

private:
    // A null Skill marks the slot as free; Target and LandTime then hold stale values and must not
    // be read.
    struct Flight_ {
        BossSkills::IBossProjectileSkill* Skill = nullptr;
        Platform::Vector3 Target;
        float LandTime = 0.0f;
    };
    std::array<Flight_, 128> _flights{};
};

// Builds a skill asset from settings shared by the whole set plus the skill's own fields. The
// update replaces whole top-level keys: fields holding its own BasicBossSkillSettings would drop
// the shared cooldown and animation, not merge with them.
nlohmann::json Skill(const char* kind, nlohmann::json fields) {
    nlohmann::json definition = {{"BasicBossSkillSettings", {{"Cooldown", 0.5}, {"HasAnimation", true}, {"AnimationName", "Skill"}}}};
    definition.update(fields);
    return {{"Kind", kind}, {"Definition", definition}};
}

// Makes new skill instances on each call, so no two bosses share one. The order matters:
// BM_LifeStealTick expects the life-steal skill at index 0. The durations set the steady load. If
// a boss casts about once a second, each skill comes round every 3 s, so 15 s areas overlap five
// deep and 4.5 s rains one and a half deep; two bosses then hold about ten areas and three rains.
std::vector<std::unique_ptr<Skills::IBossSkillComponent>> MageSet() {
    const nlohmann::json assets[] = {
        Skill("BossMageAoEContinuousDamageStealAttack",
              {{"DamageSettings", {{"AttackRange", 40.0}, {"Damage", 4.0}, {"DamageRadius", 3.0}}},
               {"LoopGfxId", 1},
               {"LifeStealPercentage", 0.2},
               {"Duration", 15.0},
               {"DamageInterval", 0.5}}),
        Skill("BossMageChainLightning",
              {{"DamageSettings", {{"AttackRange", 40.0}, {"Damage", 3.0}}},
               {"LightningId", 2},
               {"JumpInterval", 0.5},
               {"MaxInitialLightningCount", 1},
               {"JumpRange", 4.0},
               {"AlltimeMaxJumps", 17}}),
        Skill("BossMageProjectileFromAboveAttack",
              {{"DamageSettings", {{"AttackRange", 15.0}, {"Damage", 3.0}, {"DamageRadius", 2.0}}},
               {"ProjectileId", 3},
               {"Duration", 4.5},
               {"ProjectileInterval", 0.07}}),
    };
    std::vector<std::unique_ptr<Skills::IBossSkillComponent>> skills;
    int id = 900;
    for (const auto& asset : assets) skills.push_back(std::move(BossSkills::BossSkillAssetLoader::FromJson(asset, "bench", id++).Skill));
    return skills;
}

// Hands out pointers to its own services and projectiles members, so it must stay where it was
// built and not be copied or moved while it lives.
struct Arena {
    Arena() : level(Units, 2) {
        // A fixed seed repeats the same sequence of draws in every arena, so runs can be compared.
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(42);
        Corvane::Gameplay::Tasks::WaitForSecondsManager::Setup();
        ApplicableEffectManager::Setup();
        BossSkills::IBossSkillServices::Install(&services);
        BossSkills::IBossProjectiles::Current = &projectiles;
        // Fifteen pairs to a row, ten rows. Pair 47 is column 2, row 3: the hero stands at x = 2 *
        // 2 - 15 = -11, z = 3 * 3 - 15 = -6 and its minion at x = -10. Each minion is 1 away from
        // its own hero and from the next one in the row, so enemies start side by side.
        for (int i = 0; i < Units / 2; ++i) {
            const float x = static_cast<float>((i % 15) * 2 - 15);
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
        for (int b = 0; b < Bosses; ++b) {
            auto skills = MageSet();
            Caster caster;
            // The raw pointers are taken before the vector is moved into the boss. Moving the
            // owning pointers leaves the skills themselves in place, so these stay valid while the
            // boss keeps its skills. Frame uses them unchecked, so whatever MageSet returns must
            // derive from BossSkillComponent.
            for (auto& s : skills) caster.Skills.push_back(dynamic_cast<BossSkills::BossSkillComponent*>(s.get()));
            caster.Boss = TestSupport::MakeTestBoss({.Controller = Corvane::Gameplay::Unit::Bosses::BossController::Player,
                                                     .Position = {b == 0 ? -18.0f : 18.0f, 0, 0},
                                                     .Health = 100000,
                                                     .Flags = Immortal},
                                                    std::move(skills));
            casters.push_back(caster);
        }
    }
    ~Arena() {
        // The engine is reset first, while the services, projectiles and managers its objects may
        // use are still installed. The installed pointers are then cleared before the members they
        // point to are destroyed, which happens after this body.
        Platform::Engine::Reset();
        BossSkills::IBossProjectiles::Current = nullptr;
        BossSkills::IBossSkillServices::Install(nullptr);
        ApplicableEffectManager::Release();
        Corvane::Gameplay::Tasks::WaitForSecondsManager::Release();
    }

    // Each boss casts the next skill of its set as soon as it may; the gauge is tapped into the crowd.
    void Frame() {
        auto& random = Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom();
        for (auto& c : casters) {
            Skills::SkillUtil::UpdateBossSkillCasterCooldowns(c.Boss->SkillCasterComponent, 1.0f);
            if (c.Boss->SkillCasterComponent.Casting) continue;
            auto* skill = c.Skills[c.Next];
            // A boss waits for the next skill in its rotation even if another is ready, which
            // keeps the mix of areas, chains and rains even.
            if (!skill->IsAvailable()) continue;
            c.Next = (c.Next + 1) % c.Skills.size();
            skill->Cast();
            // The tap answers the aiming that Cast has just started, so it has to come after it.
            // Both bosses are reached through the same event, and each cast is answered before the
            // next boss gets its turn.
            Corvane::Gameplay::Unit::Bosses::IBossControllerServices::Current().OnFloorTapped().Call(random.RandomVector3Flat(14.0f));
        }
        // Landing goes by the clock as the previous step left it, so a shot that comes due during
        // the Step below lands at the start of the next Frame.
        projectiles.Land();
        Platform::Engine::Step(1.0f / 60.0f);
    }

    // Boss and Skills are borrowed pointers; Next is the index of the skill to cast next and wraps
    // at the end of Skills.
    struct Caster {
        TestSupport::TestBoss* Boss = nullptr;
        std::vector<BossSkills::BossSkillComponent*> Skills;
        std::size_t Next = 0;
    };
    // Sums a figure over both bosses' skills of type T; skills of another type fail the cast and
    // add nothing.
    template <class T>
    int Count(int (*of)(const T&)) const {
        int n = 0;
        for (const auto& c : casters) {
            for (auto* s : c.Skills) {
                if (const auto* t = dynamic_cast<const T*>(s)) n += of(*t);
            }
        }
        return n;
    }

    TestSupport::UnitLevel level;
    TestSupport::FightController controller;
    Bench::BakingBossSkillServices services;
    LandingProjectiles projectiles;
    std::vector<Caster> casters;
};

int AreasOf(const BossSkills::BossMageAoEContinuousDamageStealAttackComponent& s) { return static_cast<int>(s.Areas().size()); }
int ChainsOf(const BossSkills::BossMageChainLightningComponent& s) { return s.RunningChains(); }
int RainsOf(const BossSkills::BossMageProjectileFromAboveAttackComponent& s) { return static_cast<int>(s.Rains().size()); }

void BM_MageSetFrame(benchmark::State& state) {
    Platform::Engine::Reset();
    {
        Arena arena;
        long long areas = 0, chains = 0, rains = 0, shots = 0;
        // The warm-up is 1800 frames of 1/60 s, or 30 s of play: twice the 15 s life of an area,
        // so areas already expire as new ones appear when measuring begins. Sampling runs inside
        // the timed loop, so its cost is part of the frame time and any allocation it made would
        // count in allocs/frame.
        const double f = Bench::MeasureSteadyFrames(state, 1800, [&] { arena.Frame(); }, [&] {
            areas += arena.Count<BossSkills::BossMageAoEContinuousDamageStealAttackComponent>(&AreasOf);
            chains += arena.Count<BossSkills::BossMageChainLightningComponent>(&ChainsOf);
            rains += arena.Count<BossSkills::BossMageProjectileFromAboveAttackComponent>(&RainsOf);
            shots += arena.projectiles.InFlight();
        });
        // Averages per measured frame: 6000 areas summed over 600 frames give 10. The divisor is
        // at least 1, even when no frame was measured.
        state.counters["areas"] = static_cast<double>(areas) / f;
        state.counters["chains"] = static_cast<double>(chains) / f;
        state.counters["rains"] = static_cast<double>(rains) / f;
        state.counters["shots"] = static_cast<double>(shots) / f;
    }
}
BENCHMARK(BM_MageSetFrame)->Unit(benchmark::kMicrosecond);

// One life-steal tick in the crowd: the area query, the hits and the boss's healing on each.
void BM_LifeStealTick(benchmark::State& state) {
    Platform::Engine::Reset();
    {
        Arena arena;
        // One second of fighting without Frame, so no boss has cast and only the crowd is active.
        // The timed loop does not step the engine, so the units stay where this leaves them.
        for (int i = 0; i < 60; ++i) Platform::Engine::Step(1.0f / 60.0f);
        auto* boss = arena.casters[0].Boss;
        auto* steal = dynamic_cast<BossSkills::BossMageAoEContinuousDamageStealAttackComponent*>(arena.casters[0].Skills[0]);
        Queries::QueryResult<IEntity*> result(16);
        // The damage of 4 and the helper's radius of 3 match the life-steal asset in MageSet;
        // change them together. The area points to result, which must outlive it.
        DamageInAreaWrapper area = Bench::BossAreaAtCentre(*boss, result, 4.0f);
        for (auto _ : state) benchmark::DoNotOptimize(CombatUtil::DealDamageInRadiusAndNotify(*steal, area));
    }
}
BENCHMARK(BM_LifeStealTick)->Unit(benchmark::kNanosecond);

// The bare query and hits the tick stands on, same centre, radius and crowd, without the healing.
void BM_LifeStealQueryAndHits(benchmark::State& state) {
    Platform::Engine::Reset();
    {
        Arena arena;
        for (int i = 0; i < 60; ++i) Platform::Engine::Step(1.0f / 60.0f);
        auto* boss = arena.casters[0].Boss;
        Queries::QueryResult<IEntity*> result(16);
        DamageInAreaWrapper area = Bench::BossAreaAtCentre(*boss, result, 4.0f);
        // Differs from BM_LifeStealTick only in leaving out the skill to notify. Warm-up, area and
        // damage must stay the same in both, or the ratio would measure more than that difference.
        for (auto _ : state) benchmark::DoNotOptimize(CombatUtil::DealDamageInRadius(area));
    }
}
BENCHMARK(BM_LifeStealQueryAndHits)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    // The names must match the registered benchmarks exactly. If either did not run, for instance
    // because of a filter, the ratio line is left out without a message. The goal is only printed
    // beside the figure: 3000 ns over 2500 ns shows 1.20, and a ratio above 1.5 still exits with
    // 0.
    return Bench::RunPrintingRatios(argc, argv, {{"one life-steal tick over its area query and hits", "BM_LifeStealTick", "BM_LifeStealQueryAndHits", "<= 1.5"}});
}
