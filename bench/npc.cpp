// Mixed NPC units fighting on a world grid under the basic unit controller, through the real NPC
// skills (melee strikes, a guard, ray heals, self buffs, seeker shots whose projectiles land the
// frame after their launch, bombs), headless on one core: frames per second and times real time at
// 60 fps for 200 and 1,000 units, and the heap allocations of a steady frame (goals: 200 units at
// least 1,000x real time with 0 allocations per frame; 1,000 units at most 6x the 200-unit frame).
// The units cannot die, so the fight stays steady. The fight runs in a level's context, as every
// level of the game runs its units' frames: the rules' state is the context's, looked up as a level
// looks it up.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "AnchorRatios.h"
#include "CountingAllocator.h"
#include "SteadyFrames.h"
#include "core/util/CVRandom.h"
#include "level/LevelContext.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LargePages.h"
#include "support/NpcLevel.h"
#include "units/core/entities/EntityContraint.h"
#include "units/npc/archetypes/GuardMeleeBasicUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerUnit.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/archetypes/RangedSeekerPlaceBombUnit.h"
#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/controllers/BasicUnitController.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;

// Lands every projectile in the frame after its launch; its list is made once and reused.
class LandingProjectiles final : public INpcProjectiles {
public:
    LandingProjectiles() {
        _flying.reserve(4096);
        _landing.reserve(4096);
        Current = this;
    }
    ~LandingProjectiles() override {
        if (Current == this) Current = nullptr;
    }
    bool LaunchHoming(NpcProjectileKind kind, Platform::GameObject&, INpcProjectileSkill& skill, Platform::Transform& target, Platform::Vector3,
                      Platform::Vector3) override {
        _flying.push_back({kind, &skill, target.Position()});
        return true;
    }
    bool LaunchArcExplosive(Platform::GameObject&, INpcProjectileSkill& skill, Platform::Vector3, Platform::Vector3 to, Platform::Vector3) override {
        _flying.push_back({NpcProjectileKind::ArcExplosive, &skill, to});
        return true;
    }
    float FlightDuration(Platform::GameObject&) override { return 0.0f; }
    void Bake(NpcProjectileKind, Platform::GameObject&, int) override {}
    void Remove(NpcProjectileKind, Platform::GameObject&, int) override {}
    void Forget(INpcProjectileSkill&) override {}
    void Land() {
        _landing.swap(_flying);
        for (const Flight& f : _landing) f.Skill->CheckProjectileCollision(f.Kind, f.At);
        _landing.clear();
    }

private:
    struct Flight {
        NpcProjectileKind Kind;
        INpcProjectileSkill* Skill;
        Platform::Vector3 At;
    };
    std::vector<Flight> _flying;
    std::vector<Flight> _landing;
};

constexpr std::uint32_t Immortal = EntityContraint::CanTakeDamage | EntityContraint::CanTakeBasicDamage | EntityContraint::CanTakeSkillDamage;

template <class Skill>
void Animate(Skill& skill, BasicSkillDefinitionWrapper basic) {
    skill.Definition.Basic = basic;
    skill.Definition.Cast.Animation.AnimationName = "Attack";
    skill.Definition.Cast.Animation.ClipName = "Attack";
}

void AddMelee(MeleeBasicUnit& unit) {
    auto& attack = unit.Attacks.emplace_back();
    Animate(attack, {Skills::SkillCastPositionChooserType::AnyPosition, 1.2f, 5, true});
    attack.Definition.Attack = {3.0f, 0.0f, 5.0f, 1.5f, {}};
}

void AddShot(RangedSeekerUnit& unit, Platform::GameObject* arrow) {
    auto& shot = unit.Attacks.emplace_back();
    Animate(shot, {Skills::SkillCastPositionChooserType::AnyPosition, 1.5f, 5, true});
    shot.Definition.Attack = {6.0f, 0.0f, 4.0f, 1.0f, {}};
    shot.Definition.Projectile.Line = Platform::ObjectRef<Platform::GameObject>(arrow);
}

NpcUnit* MakeUnit(int kind, Teams team, Platform::Vector3 at, Platform::GameObject* arrow) {
    const TestSupport::MeleeUnitSettings shape{.Name = "Npc", .Team = team, .Position = at, .Health = 500, .Range = 6.0f, .Flags = Immortal};
    NpcUnit* unit = nullptr;
    switch (kind % 6) {
        case 0: unit = TestSupport::MakeNpcUnit<MeleeBasicUnit>(shape, AddMelee); break;
        case 1:
            unit = TestSupport::MakeNpcUnit<GuardMeleeBasicUnit>(shape, [](GuardMeleeBasicUnit& u) { AddMelee(u); });
            break;
        case 2:
            unit = TestSupport::MakeNpcUnit<MeleeBasicHealerUnit>(shape, [](MeleeBasicHealerUnit& u) {
                AddMelee(u);
                u.Heal.Definition.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 3.0f, 20, false};
                u.Heal.Definition.Healing = {{}, 6.0f, 0.0f, 6.0f};
                u.Heal.Definition.Ticks = {0.2f, 3, 0.4f};
            });
            break;
        case 3:
            unit = TestSupport::MakeNpcUnit<MeleeBasicSelfBuffUnit>(shape, [](MeleeBasicSelfBuffUnit& u) {
                AddMelee(u);
                Animate(u.Buff, {Skills::SkillCastPositionChooserType::AnyPosition, 5.0f, 30, false});
                u.Buff.Definition.HealthThreshold = 0.9f;
                u.Buff.Definition.Range = 3.0f;
            });
            break;
        case 4: unit = TestSupport::MakeNpcUnit<RangedSeekerUnit>(shape, [arrow](RangedSeekerUnit& u) { AddShot(u, arrow); }); break;
        default:
            unit = TestSupport::MakeNpcUnit<RangedSeekerPlaceBombUnit>(shape, [arrow](RangedSeekerPlaceBombUnit& u) {
                AddShot(u, arrow);
                Animate(u.Bomb, {Skills::SkillCastPositionChooserType::AnyPosition, 4.0f, 20, false});
                u.Bomb.Definition.Attack = {6.0f, 0.0f, 10.0f, 2.0f, {}};
                u.Bomb.Definition.DistanceToPlace = 1.0f;
                u.Bomb.Definition.BombWarmupTime = 0.5f;
                u.Bomb.Definition.HasMaximumBombLimit = true;
                u.Bomb.Definition.MaxSimultaneousBombs = 2;
            });
            break;
    }
    unit->BasicComponents.Alive.LifeRegen = {20, 20};
    unit->BasicComponents.Alive.RequestHealThreshold = 0.95f;
    return unit;
}

void BM_NpcsFighting(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Platform::Engine::Reset();
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(42);
    Corvane::Level::LevelContext::Begin({});
    {
        TestSupport::NpcLevel level(240, 2);
        LandingProjectiles projectiles;
        auto* arrow = Platform::GameObject::Create("Arrow");
        arrow->SetActive(false);
        for (int i = 0; i < n / 2; ++i) {
            const float x = static_cast<float>((i % 25) * 8 - 100);
            const float z = static_cast<float>((i / 25) * 4 - 100);
            BasicUnitController::Instance()->AddEntity(*MakeUnit(i, Teams::HeroesTeam, {x, 0, z}, arrow));
            BasicUnitController::Instance()->AddEntity(*MakeUnit(i + 3, Teams::PlayerTeam, {x + 2.5f, 0, z}, arrow));
        }
        // The recording presentation's journal would grow for ever (and allocate as it grows): it keeps
        // only the last frame's records.
        level.Presentation.ReserveJournal(4096);
        const double frames = Bench::MeasureSteadyFrames(state, 900, [&] {
            Platform::Engine::Step(1.0f / 60.0f);
            projectiles.Land();
            level.Presentation.ForgetJournal();
        });
        state.counters["x realtime"] = benchmark::Counter(frames / 60.0, benchmark::Counter::kIsRate);
        state.SetItemsProcessed(state.iterations() * n);
        Platform::Engine::Reset();
    }
    Corvane::Level::LevelContext::End();
}
BENCHMARK(BM_NpcsFighting)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

// The heap is set up as the client sets it up at its start. The 1,000-NPC frame waits on the shared
// third-level cache, whose share the host's other guests move from one moment to the next: both sizes
// run five times, in a shuffled order, and the figures are read from each one's median repetition, so
// that one loud moment decides neither. Either flag given on the command line takes the place of its
// default.
int main(int argc, char** argv) {
    Platform::LargePages::AdviseHeap();
    std::vector<char*> args = Bench::WithDefaultFlags(argc, argv, {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Bench::PrintRatios(reporter, {{"1,000 NPCs over 200", "BM_NpcsFighting/1000", "BM_NpcsFighting/200", "<= 6"}});
    if (const RunTimesReporter::Times* run = reporter.Median("BM_NpcsFighting/200")) {
        std::printf("200 NPCs fighting, times real time (goal >= 1000): %.0f\n", run->Counters.at("x realtime"));
    }
    benchmark::Shutdown();
    return 0;
}
