/*
 * Plays one minute of a fight between pooled units of two teams, twice from the same seed, and
 * compares the outcomes. Make builds each unit inside an inactive object, a CVPool hands it out
 * through FactoryInstantiator, and RunScene places it, activates it and enters it in the
 * controller and the register. The engine is then stepped frame by frame while casts and summons
 * are noted, and the totals leave in a SceneResult. Engine, ids, random source, scene pool and
 * controller are shared state, so RunScene has to bring them back to a known start for the second
 * run to match.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/collections/IdGenerator.h"
#include "core/pools/CVPool.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/util/CVRandom.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/PoolableComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/EntityUtil.h"
#include "units/npc/archetypes/GuardMeleeBasicUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerUnit.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "core/pools/scene/ScenePool.h"
#include "support/RecordingNpcProjectiles.h"
#include "units/core/extras/ExpiringEntitiesManager.h"
#include "units/npc/archetypes/RangedInstantRaySelfBuffSummonUnit.h"
#include "units/npc/archetypes/RangedSeekerPlaceBombUnit.h"
#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "level/flow/PoolKinds.h"
#include "units/core/placeables/Bomb.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;

// Makes the instances of a scene pool with a factory, as the scene pool clones its template.
class FactoryInstantiator final : public Pool::Specifics::SceneObjectInstantiatorBase<Entity> {
public:
    // The function is stored by value, so pointers its lambda captured by copy, such as the arrow,
    // are still at hand whenever the pool asks for another instance.
    explicit FactoryInstantiator(std::function<Entity*()> make) : make_(std::move(make)) {}
    Entity* Instantiate() override { return make_(); }

private:
    std::function<Entity*()> make_;
};

// Sets the values that melee and ranged units have in common. Health is a pair of current and
// maximum, so giving the same number twice starts the unit at full health.
void ShapeUnit(NpcUnit& unit, Teams team, float health, float range) {
    auto& c = unit.BasicComponents;
    unit.SetFlags(EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanTakeBasicDamage |
                  EntityContraint::CanTakeSkillDamage);
    c.Unit.Team = team;
    c.Alive.Health = {health, health};
    // A share of maximum health: a hero with 90 asks for a heal below 63, which gives the healer
    // someone to treat during the fight.
    c.Alive.RequestHealThreshold = 0.7f;
    c.Combatant.Range = {range, range};
    c.Movement.MinDistance = 0.3f;
}

// A template because the skill types are matched here by their member names, not by a common base.
// The name "Attack" has to agree with the clip that Make adds to the animator, since that clip
// carries the OnSkillApply event.
template <class Skill>
void Animate(Skill& skill, BasicSkillDefinitionWrapper basic) {
    skill.Definition.Basic = basic;
    skill.Definition.Cast.Animation.AnimationName = "Attack";
    skill.Definition.Cast.Animation.ClipName = "Attack";
}

void Configure(MeleeBasicUnit& unit, Teams team, float health, float damage) {
    ShapeUnit(unit, team, health, 3.0f);
    auto& attack = unit.Attacks.emplace_back();
    attack.Definition.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 1.2f, 5, true};
    attack.Definition.Attack = {3.0f, 0.0f, damage, 1.5f, {}};
    // The assignment above replaces the whole attack, options included, so this flag has to be set
    // after it.
    attack.Definition.Attack.Options.CanCauseCriticalStrikes = true;
    attack.Definition.Cast.Animation.AnimationName = "Attack";
    attack.Definition.Cast.Animation.ClipName = "Attack";
}

// Builds a complete but inactive unit and returns its component; the game object stays reachable
// through it. The object is switched off before anything is added, so the unit is fully configured
// by the time spawn activates it.
template <class T>
T* Make(const char* name, Teams team, float health, float damage, const std::function<void(T&)>& extra = {}) {
    auto* go = Platform::GameObject::Create(name);
    go->SetActive(false);
    auto* animator = go->AddComponent<Platform::Animator>();
    animator->RecordJournal = false;
    // Skills that name "Attack" share this one clip, whose event sits at 0.4. Renaming the clip or
    // the event means changing Animate, Configure and the buff's set-up as well.
    animator->AddClip(Platform::AnimationClip{"Attack", 1.0f, false, {{"OnSkillApply", 0.4f}}});
    auto* unit = go->AddComponent<T>();
    // Chosen at compile time. Types derived from MeleeBasicUnit get a melee attack with the given
    // damage; for other types damage is not used, their range is 6 instead of 3, and their attacks
    // have to come from extra.
    if constexpr (std::is_base_of_v<MeleeBasicUnit, T>) {
        Configure(*unit, team, health, damage);
    } else {
        ShapeUnit(*unit, team, health, 6.0f);
    }
    // An empty function tests false, so plain units can leave extra out. It runs last and can
    // therefore override anything set above.
    if (extra) extra(*unit);
    return unit;
}

// A seeker attack of the given damage whose straight projectile is the given template.
void AddShot(std::vector<RangedSeekerAttackComponent>& attacks, float damage, Platform::GameObject* projectile) {
    // The reference is good only until the vector grows again, so the shot is completed here
    // before another can be added.
    auto& shot = attacks.emplace_back();
    Animate(shot, {Skills::SkillCastPositionChooserType::AnyPosition, 1.5f, 5, true});
    shot.Definition.Attack = {6.0f, 0.0f, damage, 1.0f, {}};
    shot.Definition.Projectile.Line = Platform::ObjectRef<Platform::GameObject>(projectile);
}

struct SceneResult {
    // A checksum over all spawned units rather than a plain sum; RunScene weighs each health by
    // the unit's id.
    float HealthTotal = 0.0f;
    // A set, because a skill stays current over many frames and should count once. It mixes skill
    // labels such as "bomb" with the names of units seen making a melee attack.
    std::set<std::string> SkillsCast;
    // Includes the units counted in Left.
    int Deaths = 0;
    // Units whose corpse time is over: let go by their controller.
    int Left = 0;
    // Distinct summons seen dead at the end of some frame, a subset of those counted in
    // SummonsSeen.
    int SummonsExpired = 0;
    int SummonsSeen = 0;
    // The rise in free pool instances between the end of spawning and the last frame.
    int BackInPools = 0;
};

// Builds, plays and tears down one scene. The inner block matters: the level, projectiles and
// pools are destroyed at its end, before the final engine reset, while result lives on outside it.
SceneResult RunScene(int seed, int frames) {
    Platform::Engine::Reset();
    // Ids weigh into HealthTotal, so they have to start over too; other ids in the second run
    // would give a different total for the same healths.
    Utils::IdGenerator::Release();
    // Seeded before any unit exists, so that draws made during set-up also belong to the
    // repeatable sequence.
    Wrappers::CVRandom::GlobalRandom().SetSeed(seed);
    SceneResult result;
    {
        TestSupport::NpcLevel level;
        TestSupport::RecordingNpcProjectiles projectiles;
        using Pool::Scene::ScenePool;
        // A kind may already be registered when the second run gets here, so each one is asked for
        // first.
        if (!ScenePool::IsKind<Entity>()) ScenePool::RegisterKind<Entity>();
        if (!ScenePool::IsKind<Placeables::Bomb>()) ScenePool::RegisterKind<Placeables::Bomb>();
        Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
        ScenePool::Setup();
        auto* arrow = Platform::GameObject::Create("Arrow");
        arrow->SetActive(false);
        auto* bombTemplate = Platform::GameObject::Create("Bomb");
        bombTemplate->SetActive(false);
        // The id put on the template is the one it is pooled under below, so the two have to
        // change together. The same goes for the imp and its 900.
        bombTemplate->AddComponent<Placeables::Bomb>()->SetUniqueId(600);
        ScenePool::AddToPool<Placeables::Bomb>(bombTemplate, 600, 6);
        // The summons: sturdy, so that only their time ends them.
        auto* impTemplate = Make<MeleeBasicUnit>("Imp", Teams::HeroesTeam, 5000, 2);
        impTemplate->SetUniqueId(900);
        ScenePool::AddToPool<Entity>(impTemplate->GetGameObject(), 900, 8);
        // Held through unique_ptr so that a pool keeps its address when the vector grows; the raw
        // pointers returned below and those stored in the units depend on that.
        std::vector<std::unique_ptr<Pool::CVPool<Entity>>> pools;
        auto pool = [&](std::function<Entity*()> make) {
            auto& p = pools.emplace_back(std::make_unique<Pool::CVPool<Entity>>());
            p->WarmUp(std::make_shared<FactoryInstantiator>(std::move(make)), nullptr, nullptr,
                      std::make_shared<Pool::Specifics::DefaultPoolableIdentifier<Entity>>(), 2);
            return p.get();
        };
        auto* heroes = pool([] { return Make<MeleeBasicUnit>("Hero", Teams::HeroesTeam, 90, 9); });
        auto* guards = pool([] {
            return Make<GuardMeleeBasicUnit>("Guard", Teams::HeroesTeam, 120, 7, [](GuardMeleeBasicUnit& g) { g.Meshes = {"A", "B"}; });
        });
        auto* healers = pool([] {
            return Make<MeleeBasicHealerUnit>("Healer", Teams::HeroesTeam, 70, 4, [](MeleeBasicHealerUnit& h) {
                h.Heal.Definition.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 2.0f, 20, false};
                h.Heal.Definition.Healing = {{}, 6.0f, 0.0f, 6.0f};
                // In the order delay, quantity, interval: three ticks, about 0.2, 0.6 and 1.0
                // seconds after the channel opens.
                h.Heal.Definition.Ticks = {0.2f, 3, 0.4f};
            });
        });
        auto* buffers = pool([] {
            return Make<MeleeBasicSelfBuffUnit>("Buffer", Teams::HeroesTeam, 100, 8, [](MeleeBasicSelfBuffUnit& b) {
                b.Buff.Definition.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 5.0f, 30, false};
                // The buff becomes eligible at 60 of the buffer's 100 health or lower, so the
                // buffer has to be hurt before "buff" can show up in the result.
                b.Buff.Definition.HealthThreshold = 0.6f;
                b.Buff.Definition.Range = 3.0f;
                b.Buff.Definition.Cast.Animation.AnimationName = "Attack";
                b.Buff.Definition.Cast.Animation.ClipName = "Attack";
                b.Buff.Definition.AttributeEffects.push_back({ApplicableEffectTrigger::OnCast, 1.0f, AttributeType::DefensePower, 10.0f, 0.0f, 5.0f});
            });
        });
        auto* archers = pool([arrow] {
            // The damage of 5 comes from AddShot, not from the 0 handed to Make.
            return Make<RangedSeekerUnit>("Archer", Teams::HeroesTeam, 60, 0, [arrow](RangedSeekerUnit& u) { AddShot(u.Attacks, 5, arrow); });
        });
        auto* sappers = pool([arrow, bombTemplate] {
            return Make<RangedSeekerPlaceBombUnit>("Sapper", Teams::HeroesTeam, 60, 0, [arrow, bombTemplate](RangedSeekerPlaceBombUnit& u) {
                u.Bomb.Definition.BombToPlace = Platform::ObjectRef<Platform::GameObject>(bombTemplate);
                AddShot(u.Attacks, 3, arrow);
                // Animate writes only the basic values and the animation names, so the bomb
                // template assigned above survives the call.
                Animate(u.Bomb, {Skills::SkillCastPositionChooserType::AnyPosition, 4.0f, 20, false});
                u.Bomb.Definition.Attack = {6.0f, 0.0f, 25.0f, 2.0f, {}};
                u.Bomb.Definition.DistanceToPlace = 1.0f;
                u.Bomb.Definition.BombWarmupTime = 0.5f;
                u.Bomb.Definition.HasMaximumBombLimit = true;
                u.Bomb.Definition.MaxSimultaneousBombs = 2;
            });
        });
        auto* summoners = pool([impTemplate] {
            return Make<RangedInstantRaySelfBuffSummonUnit>("Summoner", Teams::HeroesTeam, 80, 0, [impTemplate](RangedInstantRaySelfBuffSummonUnit& u) {
                auto& ray = u.Attacks.emplace_back();
                Animate(ray, {Skills::SkillCastPositionChooserType::AnyPosition, 1.5f, 5, true});
                ray.Definition.Attack.Range = 6.0f;
                ray.Definition.Attack.Damage = 4.0f;
                auto& summon = u.Summons.emplace_back();
                Animate(summon, {Skills::SkillCastPositionChooserType::AnyPosition, 6.0f, 25, false});
                summon.Definition.Range = 6.0f;
                // Points at the same template that was put in the scene pool under 900, through
                // its unit component and not its game object.
                summon.Definition.SpawnPoint.ToSpawn = Platform::ObjectRef<Entity>(impTemplate);
                summon.Definition.SpawnPoint.SpawnRadius = 1.5f;
                summon.Definition.Lifetime = 2.5f;
                summon.Definition.SummonQuantity = 2;
                // A cooldown far beyond the 60 seconds played keeps the summoner's buff out of the
                // fight and leaves it to its ray and its summons.
                u.Buff.SetCurrentCooldown(1e6f);
            });
        });
        auto* minions = pool([] { return Make<MeleeBasicUnit>("Minion", Teams::PlayerTeam, 110, 11); });

        std::vector<Entity*> units;
        // Takes a unit from its pool and brings it into the fight. The position is set before
        // activation, so the unit does not become active at a stale place. The pointer is also
        // kept in units, where the loops below go on reading it after the unit has gone back to
        // its pool.
        auto spawn = [&](Pool::CVPool<Entity>* from, Platform::Vector3 at) {
            Entity* unit = from->UseInstance();
            unit->GetTransform()->SetPosition(at);
            unit->GetGameObject()->SetActive(true);
            // Without this link the unit would have no pool to return to when the controller lets
            // it go, which is what BackInPools measures.
            unit->GetEntityComponent<Components::PoolableComponent>(EntityComponentIds::PoolableComponent)->Pool = from;
            BasicUnitController::Instance()->AddEntity(*unit);
            UnitRegister::RegisterEntity(*EntityUtil::GetUnit(*unit));
            units.push_back(unit);
        };
        spawn(heroes, {0, 0, 0});
        spawn(guards, {0, 0, 1.5f});
        spawn(healers, {-1.5f, 0, 0.75f});
        spawn(buffers, {0, 0, -1.5f});
        spawn(archers, {-3.0f, 0, -1.0f});
        spawn(sappers, {-3.0f, 0, 1.0f});
        spawn(summoners, {-3.5f, 0, 0.0f});
        // A line facing the heroes at x = 2, with z running from -2.5 for i = 0 to 2.5 for i = 5.
        for (int i = 0; i < 6; ++i) spawn(minions, {2.0f, 0, -2.5f + 1.0f * static_cast<float>(i)});

        // Counted after spawning, so units taken out for the fight and any growth of a pool on the
        // way do not distort the difference. If three units come back, freeAtEnd is three higher.
        const int freeAtStart = [&] {
            int n = 0;
            for (auto& p : pools) n += p->FreeCount();
            return n;
        }();
        // Keyed by address, so an imp that the pool hands out a second time is still counted once.
        std::set<Entity*> imps;
        std::set<Entity*> expired;
        for (int f = 0; f < frames; ++f) {
            // With 3600 frames this adds up to 60 seconds. The step is fixed, not measured,
            // because real frame times would make the two runs drift apart.
            Platform::Engine::Step(1.0f / 60.0f);
            // Projectiles land in the frame after their launch.
            projectiles.LandAll();
            auto& register_ = UnitRegister::Entities();
            // The register carries its own iterator position, so each walk has to begin by
            // resetting it.
            register_.StartIterator();
            while (register_.Next()) {
                auto* entity = dynamic_cast<Entity*>(register_.Current()->Entity());
                // With a start position of 0, rfind is a plain prefix test: "Imp" and any longer
                // name beginning with it are accepted.
                if (entity != nullptr && entity->GetGOName().rfind("Imp", 0) == 0) imps.insert(entity);
            }
            // Goes through the imps remembered from all frames so far, not just those in the
            // register now, so a dead one is still noticed after it has left the register.
            for (Entity* imp : imps) {
                if (AliveUtil::IsDead(*imp)) expired.insert(imp);
            }
            for (Entity* unit : units) {
                auto* caster = EntityUtil::GetSkillCaster(*unit);
                // Between two skills a unit has no current one, and it then adds nothing this
                // frame.
                if (caster == nullptr || caster->CurrentSkill == nullptr) continue;
                if (dynamic_cast<RangedRayHealComponent*>(caster->CurrentSkill) != nullptr) result.SkillsCast.insert("heal");
                if (dynamic_cast<SelfBuffAttackComponent*>(caster->CurrentSkill) != nullptr) result.SkillsCast.insert("buff");
                // Melee attacks are recorded under the unit's name, so the test can demand that
                // each melee type strikes at least once. Imps are not in units and so never add a
                // name here.
                if (dynamic_cast<MeleeBasicAttackComponent*>(caster->CurrentSkill) != nullptr) result.SkillsCast.insert(unit->GetGOName());
                if (dynamic_cast<RangedSeekerAttackComponent*>(caster->CurrentSkill) != nullptr) result.SkillsCast.insert("shot");
                if (dynamic_cast<PlaceBombAttackComponent*>(caster->CurrentSkill) != nullptr) result.SkillsCast.insert("bomb");
                if (dynamic_cast<SummonEntityComponent*>(caster->CurrentSkill) != nullptr) result.SkillsCast.insert("summon");
                if (dynamic_cast<RangedInstantRayAttackComponent*>(caster->CurrentSkill) != nullptr) result.SkillsCast.insert("ray");
            }
        }
        for (Entity* unit : units) {
            // A unit already let go may no longer read as dead once it is back in its pool, so a
            // missing wrapper counts as a death too.
            if (AliveUtil::IsDead(*unit) || BasicUnitController::FindWrapper(*unit) == nullptr) ++result.Deaths;
            if (BasicUnitController::FindWrapper(*unit) == nullptr) ++result.Left;
            // The weight runs from 1 to 7: a unit with id 9 weighs 9 % 7 + 1 = 3, so 40 health
            // adds 120. Two units of different weight that swapped their healths would thus change
            // the total, which a plain sum would hide.
            result.HealthTotal += EntityUtil::GetAlive(unit).Health.CurrentValue * static_cast<float>(unit->Id() % 7 + 1);
        }
        int freeAtEnd = 0;
        for (auto& p : pools) freeAtEnd += p->FreeCount();
        // Has to be taken before the reset below, which also sends the survivors back to their
        // pools.
        result.BackInPools = freeAtEnd - freeAtStart;
        result.SummonsSeen = static_cast<int>(imps.size());
        result.SummonsExpired = static_cast<int>(expired.size());
        // Comes after the counts, since they ask the controller for wrappers. Releasing and
        // setting up again gives the next run a controller without this run's units.
        BasicUnitController::Release();
        BasicUnitController::Setup();
        // The units go back to their pools before the pools go.
        Platform::Engine::Reset();
        ScenePool::Release();
    }
    Platform::Engine::Reset();
    return result;
}

TEST(NpcSceneTest, AMixedFightCastsEverySkillReturnsTheDeadAndRepeatsFromItsSeed) {
    const SceneResult first = RunScene(2024, 60 * 60);
    // Equality works both ways: a skill that was never cast fails the test, and so does a label
    // nobody expected.
    EXPECT_EQ(first.SkillsCast, (std::set<std::string>{"Buffer", "Guard", "Healer", "Hero", "Minion", "bomb", "buff", "heal", "ray", "shot",
                                                        "summon"}));
    EXPECT_GT(first.SummonsSeen, 0);
    EXPECT_GT(first.SummonsExpired, 0) << "sturdy summons die only when their time is up";
    EXPECT_GT(first.Deaths, 0) << "someone falls within a minute";
    EXPECT_GT(first.Left, 0);
    // Compared with Left and not with Deaths, because a unit can be dead at the last frame while
    // its corpse time is still running.
    EXPECT_EQ(first.BackInPools, first.Left) << "every unit that left the fight is back in its pool";
    const SceneResult second = RunScene(2024, 60 * 60);
    // Exact float equality is intended: the same seed has to reproduce the same arithmetic, so a
    // tolerance would hide a run that strayed.
    EXPECT_EQ(first.HealthTotal, second.HealthTotal);
    EXPECT_EQ(first.Deaths, second.Deaths);
    EXPECT_EQ(first.SummonsExpired, second.SummonsExpired);
}

}  // namespace
