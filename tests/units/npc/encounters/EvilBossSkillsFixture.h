/*
 * Builds a level in which the evil boss can use its real leap and special skills, with pooled
 * guards, turrets and minions to summon. SetUp prepares the pool first and then fills it with
 * templates, whose ids InUse later takes to count the summoned units. MakeSkilledBoss points the
 * skill definitions at those templates and wakes the boss last. TearDown takes things apart in a
 * fixed order, the controller and scene before the pool they draw from.
 */
#pragma once

#include <memory>

#include "MinigameFixture.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "support/FakeSkill.h"
#include "support/NpcLevel.h"
#include "support/RecordingEncounterPresentation.h"
#include "support/RecordingNpcProjectiles.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/UnitRegister.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/encounters/evilboss/EvilBossController.h"
#include "units/npc/encounters/evilboss/EvilBossUnit.h"
#include "units/npc/encounters/evilboss/skills/JumpExplodeComponent.h"
#include "units/npc/encounters/evilboss/skills/SpecialProjectileFromAboveComponent.h"
#include "units/npc/encounters/evilboss/skills/SpecialSummonMultipleAroundComponent.h"

namespace EncounterTests {

// The evil boss with its real leap and specials (and a stand-in basic attack the tests keep cooling
// down): the leap's flight spans 0.2 to 0.7 s of a 1 s clip, each special's cast, jump and fall are
// 1 s clips with their apply events at 0.5 s.
class SkilledEvilBoss final : public Corvane::Gameplay::Unit::Encounters::EvilBossUnit {
public:
    // Stands in for the basic attack. It is not carried over by the copy constructor, so a copied
    // boss starts with a fresh one.
    TestSupport::FakeSkill Basic{9201, true, 1};
    Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove::JumpExplodeComponent Leap;
    Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove::SpecialProjectileFromAboveComponent Meteor;
    Corvane::Gameplay::Unit::Encounters::SpecialSummonMultipleAroundComponent Turrets;

    SkilledEvilBoss() { Wire(); }
    SkilledEvilBoss(const SkilledEvilBoss& other)
        : EvilBossUnit(other), Leap(other.Leap), Meteor(other.Meteor), Turrets(other.Turrets) {
        // The base copy takes over skill pointers that lead into the other boss's members. Wiring
        // again turns them to this object's own skills; without it a copy would drive the
        // original's skills, and keep dangling pointers once the original is gone.
        Wire();
    }

private:
    void Wire() {
        BasicAttacks = {&Basic};
        JumpExplode = &Leap;
        MeteorStorm = &Meteor;
        TurretAround = &Turrets;
    }
};

class EvilBossSkillsFixture : public MinigameFixture {
protected:
    // Each id is both the unit's unique id and the key of its pool, so the three must differ for
    // InUse to tell the summoned kinds apart.
    static constexpr int GuardId = 7301;
    static constexpr int TurretId = 7302;
    static constexpr int MinionId = 7303;

    void SetUp() override {
        MinigameFixture::SetUp();
        using Corvane::Gameplay::Pool::Scene::ScenePool;
        // Kinds are registered statically and can still be there from an earlier test, so this
        // registers only when needed.
        if (!ScenePool::IsKind<Corvane::Gameplay::Unit::Entity>()) ScenePool::RegisterKind<Corvane::Gameplay::Unit::Entity>();
        Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
        ScenePool::Setup();
        projectiles = std::make_unique<TestSupport::RecordingNpcProjectiles>();
        rock = Template("Meteor");
        // MinionTemplate puts its unit straight into the scene pool, so the three calls must come
        // after ScenePool::Setup.
        guard = MinionTemplate("Guard", GuardId);
        turret = MinionTemplate("Turret", TurretId);
        minion = MinionTemplate("Minion", MinionId);
    }
    // The scene goes before the pools, as in a level.
    void TearDown() override {
        // The controller is released while the scene still stands. The projectile recorder goes
        // last, so it is still there while units, pools and the base fixture are torn down.
        ReleaseGames();
        Platform::Engine::Reset();
        Corvane::Gameplay::Pool::Scene::ScenePool::Release();
        MinigameFixture::TearDown();
        projectiles.reset();
    }
    void ReleaseGames() override { Corvane::Gameplay::Unit::Encounters::EvilBossController::Release(); }

    // A pooled template of a summoned unit (of the boss's side, 30 health).
    static Corvane::Gameplay::Unit::Npc::MeleeBasicUnit* MinionTemplate(const char* name, int id) {
        using namespace Corvane::Gameplay;
        Platform::GameObject* go = TestSupport::MakeNpcObject({.Name = name});
        auto* unit = go->AddComponent<Unit::Npc::MeleeBasicUnit>();
        TestSupport::ShapeNpcUnit(*unit, {.Name = name, .Team = Unit::Teams::HeroesTeam, .Health = 30});
        unit->SetUniqueId(id);
        // Twelve is the pool's size and also the number InUse subtracts from, so change both
        // together. It leaves room for the largest default group, four turrets, three times over.
        Pool::Scene::ScenePool::AddToPool<Unit::Entity>(go, id, 12);
        return unit;
    }
    static int InUse(int id) {
        using namespace Corvane::Gameplay;
        // A missing pool counts as nothing in use. Otherwise the result is the size less the free
        // units: with 9 of 12 free, 3 are summoned.
        auto* pool = Pool::Scene::ScenePool::Pools<Unit::Entity>()->Item(id, nullptr);
        return pool != nullptr ? 12 - pool->FreeCount() : 0;
    }

    static std::shared_ptr<const std::vector<Corvane::Gameplay::Unit::Skills::SkillAnimationEvent>> ApplyAtHalf() {
        return TestSupport::Timeline({{"OnSkillApply", 0.5f}});
    }
    static void Clip(Corvane::Gameplay::Unit::Npc::AnimationSkillDefinitionWrapper& wrapper, const char* name,
                     std::shared_ptr<const std::vector<Corvane::Gameplay::Unit::Skills::SkillAnimationEvent>> events) {
        wrapper.Animation.AnimationName = name;
        wrapper.Animation.ClipName = name;
        // With a length of 1 s an event's time reads the same in seconds and as a fraction of the
        // clip. The name must match one of the clips added to the animator in MakeSkilledBoss.
        wrapper.Animation.ClipDuration = 1.0f;
        wrapper.Animation.Events = std::move(events);
    }

    // The boss at the arena centre (unless placed elsewhere), its skills set up as the class comment
    // says; configure may change them before it wakes.
    SkilledEvilBoss* MakeSkilledBoss(Platform::Vector3 at = {}, const std::function<void(SkilledEvilBoss&)>& configure = {},
                                     float health = 900.0f) {
        using namespace Corvane::Gameplay::Unit;
        auto* go = Platform::GameObject::Create("EvilBoss");
        // Kept inactive so that the boss does not wake before its stats and skill definitions are
        // complete.
        go->SetActive(false);
        go->GetTransform().SetPosition(at);
        auto* animator = go->AddComponent<Platform::Animator>();
        animator->AddClip(Platform::AnimationClip{"Movement", 1.0f, true, {}});
        for (const char* clip : {"Leap", "Summon", "Jump", "Fall", "DeathStart"}) animator->AddClip(Platform::AnimationClip{clip, 1.0f, false, {}});
        animator->Play("Movement");
        auto* boss = go->AddComponent<SkilledEvilBoss>();
        boss->SetFlags(EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanTakeBasicDamage |
                       EntityContraint::CanTakeSkillDamage);
        boss->BasicComponents.Alive.Health = {health, health};
        boss->BasicComponents.Combatant.Range = {30.0f, 30.0f};
        boss->BasicComponents.Movement.MinDistance = 0.5f;
        // The same team as the summoned units, so they stand on the boss's side.
        boss->BasicComponents.Unit.Team = Teams::HeroesTeam;
        boss->BasicComponents.Unit.Level = 9;
        // Takes the basic attack out of the choice, leaving the leap and the two specials.
        boss->Basic.Available = false;

        auto& leap = boss->Leap.Definition;
        leap.BasicDefinition.Cooldown = 10.0f;
        leap.AttackDefinition.Damage = 50.0f;
        leap.AttackDefinition.Radius = 3.0f;
        leap.AttackDefinition.Range = 30.0f;
        // The flight lasts 0.5 s, and the apply event comes 0.05 s after its end, so the leap is
        // applied after the landing and not in the air.
        Clip(leap.CastDefinition, "Leap", TestSupport::Timeline({{"OnStartApply", 0.2f}, {"OnEndApply", 0.7f}, {"OnSkillApply", 0.75f}}));

        auto& meteor = boss->Meteor.Definition;
        Clip(meteor.SummonMultipleCastDefinition, "Summon", ApplyAtHalf());
        Clip(meteor.JumpAnimationDefinition, "Jump", ApplyAtHalf());
        Clip(meteor.FallAnimationDefinition, "Fall", ApplyAtHalf());
        meteor.SpawnPointBaseConfig.ToSpawn = Platform::ObjectRef<Entity>(guard);
        meteor.SpawnAmount = 3;
        meteor.AttackDefinition.Range = 5.0f;
        meteor.AttackDefinition.Radius = 2.0f;
        meteor.AttackDefinition.Damage = 40.0f;
        meteor.Projectile = Platform::ObjectRef<Platform::GameObject>(rock);
        meteor.ProjectileCount = 6;
        meteor.ProjectileInterval = 1.0f;

        // Turrets and minions come from separate pools and use different radii: four turrets at 8
        // and three minions at 6. A test can therefore tell the two groups apart by pool id.
        auto& ring = boss->Turrets.Definition;
        Clip(ring.CastAnimationDefinition, "Summon", ApplyAtHalf());
        Clip(ring.JumpAnimationDefinition, "Jump", ApplyAtHalf());
        Clip(ring.FallAnimationDefinition, "Fall", ApplyAtHalf());
        ring.TurretSpawnPointConfig.ToSpawn = Platform::ObjectRef<Entity>(turret);
        ring.TurretSpawnPointConfig.SpawnRadius = 8.0f;
        ring.TurretSpawnAmount = 4;
        ring.MinionSpawnPointConfig.ToSpawn = Platform::ObjectRef<Entity>(minion);
        ring.MinionSpawnPointConfig.SpawnRadius = 6.0f;
        ring.MinionSpawnAmount = 3;
        // Runs after all the defaults, so it can override any of them, and before activation, so
        // the boss wakes with the changed values. An empty function is skipped.
        if (configure) configure(*boss);
        go->SetActive(true);
        UnitRegister::RegisterEntity(boss->BasicComponents.Unit);
        return boss;
    }

    // Kills the unit through the damage pipeline (the player's boss strikes it).
    void Kill(Corvane::Gameplay::Unit::IEntity& unit) {
        using namespace Corvane::Gameplay::Unit;
        auto* alive = unit.GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_NE(alive, nullptr);
        DamageOptions options;
        // Far above the default 900 health of the boss and the 30 of a summoned unit, so one hit
        // is enough.
        options.Damage = 10000.0f;
        options.CanKill = true;
        CombatUtil::DoDamage(player->Components.Combatant, *alive, options);
    }

    // Stays null through this SetUp. A test has to assign it before calling Kill, which
    // dereferences it.
    TestSupport::TestMeleeUnit* player = nullptr;
    TestSupport::RecordingEncounterPresentation presentation;
    std::unique_ptr<TestSupport::RecordingNpcProjectiles> projectiles;
    // The templates belong to the engine's scene, so these pointers are not to be used after the
    // engine reset in TearDown.
    Platform::GameObject* rock = nullptr;
    Corvane::Gameplay::Unit::Npc::MeleeBasicUnit* guard = nullptr;
    Corvane::Gameplay::Unit::Npc::MeleeBasicUnit* turret = nullptr;
    Corvane::Gameplay::Unit::Npc::MeleeBasicUnit* minion = nullptr;
};

}  // namespace EncounterTests
