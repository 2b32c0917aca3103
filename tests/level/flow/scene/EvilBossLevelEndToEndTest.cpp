/*
 * Plays a whole boss fight through the real boss controller, movement, death handling and kill
 * objective, up to the victory screen. Hits wear the boss down until a broken bar sends it into a
 * special; while it is away the test deals with its summons instead, and their deaths bring it
 * back. After the final form the boss can die, and its removal completes the level's one
 * condition. The fight loop reads the controller's stun threshold and the list of spawned units to
 * see how far things have got.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/loop/DeathManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "support/ConditionLevelFixture.h"
#include "support/FakeSkill.h"
#include "support/MeleeUnitSettings.h"
#include "support/RecordingEncounterPresentation.h"
#include "support/RecordingMinigameServices.h"
#include "support/RecordingNpcProjectiles.h"
#include "support/RecordingSpawnController.h"
#include "support/TestMeleeUnit.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/encounters/evilboss/EvilBossController.h"
#include "units/npc/encounters/evilboss/EvilBossUnit.h"
#include "units/npc/encounters/evilboss/skills/SpecialProjectileFromAboveComponent.h"
#include "units/npc/encounters/evilboss/skills/SpecialSummonMultipleAroundComponent.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Encounters;
using TestSupport::FakeSkill;

// The evil boss with a stand-in basic attack and its real specials: the meteor storm calls three
// guards, the turret ring four turrets that release three minions each; every cast, jump and fall
// clip lasts 1 s with its apply event at 0.5 s.
class PipelineEvilBoss final : public EvilBossUnit {
public:
    FakeSkill Basic{9101, true, 1};
    SpecialProjectileFromAbove::SpecialProjectileFromAboveComponent Meteor;
    SpecialSummonMultipleAroundComponent Turrets;
    // The base class refers to its skills by pointer, so they are aimed at this object's own
    // members.
    PipelineEvilBoss() {
        BasicAttacks = {&Basic};
        MeteorStorm = &Meteor;
        TurretAround = &Turrets;
    }
    // A member-wise copy would keep pointers to the source's skills. Constructing afresh gives the
    // copy its own, and nothing else is taken over from the source.
    PipelineEvilBoss(const PipelineEvilBoss&) : PipelineEvilBoss() {}
};

// The names passed in SetUp match clips added to the boss's animator there. The events carry the
// hash of their name beside the name, so both must come from the same string, and each call makes
// its own event list.
void Clip(Corvane::Gameplay::Unit::Npc::AnimationSkillDefinitionWrapper& wrapper, const char* name) {
    wrapper.Animation.AnimationName = name;
    wrapper.Animation.ClipName = name;
    wrapper.Animation.ClipDuration = 1.0f;
    wrapper.Animation.Events = std::make_shared<std::vector<Skills::SkillAnimationEvent>>(std::vector<Skills::SkillAnimationEvent>{
        {"OnStartAnimation", Skills::SkillUtil::GetStringHash("OnStartAnimation"), 0.0f},
        {"OnSkillApply", Skills::SkillUtil::GetStringHash("OnSkillApply"), 0.5f}});
}

class EvilBossLevelEndToEndTest : public TestSupport::ConditionLevelFixture {
protected:
    void SetUp() override {
        ConditionLevelFixture::SetUp();
        Corvane::Gameplay::Tasks::DeathManager::Setup();
        player = TestSupport::MakeMeleeUnit({.Name = "Player", .Team = Teams::PlayerTeam, .Position = {4, 0, 0}, .Health = 5000.0f});
        bossSource.Unit = &player->Components.Unit;
        Movement::MovementManager::Setup();
        Movement::FollowerManager::Setup();
        EvilBossController::Setup();
        guardTemplate = TestSupport::MakeUnitTemplate(Teams::HeroesTeam);
        turretTemplate = TestSupport::MakeUnitTemplate(Teams::HeroesTeam);
        auto* go = Platform::GameObject::Create("EvilBoss");
        // The boss stays inactive while its skills, flags, health and team are filled in, and is
        // activated just before the controller and the unit register receive it.
        go->SetActive(false);
        auto* animator = go->AddComponent<Platform::Animator>();
        for (const char* clip : {"Summon", "Jump", "Fall", "DeathStart"}) animator->AddClip(Platform::AnimationClip{clip, 1.0f, false, {}});
        boss = go->AddComponent<PipelineEvilBoss>();
        boss->BasicComponents.Movement.MinDistance = 0.5f;
        auto& meteor = boss->Meteor.Definition;
        Clip(meteor.SummonMultipleCastDefinition, "Summon");
        Clip(meteor.JumpAnimationDefinition, "Jump");
        Clip(meteor.FallAnimationDefinition, "Fall");
        meteor.SpawnPointBaseConfig.ToSpawn = guardTemplate;
        // The summon counts here are what the totals at the end of the test are checked against: 3
        // guards, 4 turrets and 3 minions for a wave.
        meteor.SpawnAmount = 3;
        meteor.AttackDefinition = {5.0f, 0.0f, 30.0f, 2.0f, {}};
        meteor.Projectile = Platform::ObjectRef<Platform::GameObject>(meteorTemplate());
        meteor.ProjectileCount = 4;
        meteor.ProjectileInterval = 0.5f;
        auto& ring = boss->Turrets.Definition;
        Clip(ring.CastAnimationDefinition, "Summon");
        Clip(ring.JumpAnimationDefinition, "Jump");
        Clip(ring.FallAnimationDefinition, "Fall");
        ring.TurretSpawnPointConfig.ToSpawn = turretTemplate;
        ring.TurretSpawnPointConfig.SpawnRadius = 8.0f;
        ring.TurretSpawnAmount = 4;
        ring.MinionSpawnPointConfig.ToSpawn = minionTemplate;
        ring.MinionSpawnPointConfig.SpawnRadius = 6.0f;
        ring.MinionSpawnAmount = 3;
        // A special takes these flags down to none while the boss is away. They have to be back
        // afterwards, or later hits would not wear it down to its final form.
        boss->SetFlags(EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanTakeBasicDamage |
                       EntityContraint::CanTakeSkillDamage);
        boss->BasicComponents.Alive.Health = {1200.0f, 1200.0f};
        boss->BasicComponents.Unit.Team = Teams::HeroesTeam;
        boss->BasicComponents.Unit.Specific = 10;  // a hero: its removal counts for the kill objective
        go->SetActive(true);
        EvilBossController::Instance()->AddEntity(*boss);
        UnitRegister::RegisterEntity(boss->BasicComponents.Unit);
        // Started last, when the boss is already registered as a hero. One kill is the whole
        // objective, so the boss's removal alone wins the level.
        Start({R"({"$type":"KillXHeroesCondition","Id":1,"HeroesToKill":1})"});
    }
    void TearDown() override {
        // Released in the reverse order of SetUp, so each controller goes while those set up
        // before it still exist.
        EvilBossController::Release();
        Movement::FollowerManager::Release();
        Movement::MovementManager::Release();
        Corvane::Gameplay::Tasks::DeathManager::Release();
        ConditionLevelFixture::TearDown();
    }
    float Health() const { return AttributeUtil::GetAttributeCurrentValue(boss->BasicComponents.Attributes, AttributeType::Health); }
    // Goes through the regular damage path with killing allowed, so surviving at low health is the
    // boss's own doing. The step afterwards lets the controller react to a broken bar before the
    // next hit.
    void Hit(float damage) {
        DamageOptions options;
        options.Damage = damage;
        options.CanKill = true;
        CombatUtil::DoDamage(player->Components.Combatant, boss->BasicComponents.Alive, options);
        Step(1, 0.05f);
    }
    void RunFor(float seconds) {
        // Measures game time and not a number of steps; 2 s is about 40 steps of 0.05 s. It can
        // run over by up to one step.
        const double end = Platform::Time::TimeAsDouble() + seconds;
        while (Platform::Time::TimeAsDouble() < end) Step(1, 0.05f);
    }

    static Platform::GameObject* meteorTemplate() {
        auto* go = Platform::GameObject::Create("Meteor");
        go->SetActive(false);
        return go;
    }
    // Every summoned unit still alive is struck down, as the player does while the boss is away.
    void KillTheSummons() {
        for (TestSupport::TestMeleeUnit* unit : controller->Spawned) {
            // Dead units stay in the list, so their health decides whether there is anything left
            // to kill.
            if (unit->Components.Alive.Health.CurrentValue > 0.0f) TestSupport::RecordingSpawnController::Kill(*unit);
        }
    }

    // Counts the dead as well, so the difference between two readings is the number of units
    // summoned in between.
    std::size_t SpawnedCount() const { return controller->Spawned.size(); }

    TestSupport::FakePlayerBossSource bossSource;
    TestSupport::RecordingNpcProjectiles projectiles;
    TestSupport::TestMeleeUnit* guardTemplate = nullptr;
    TestSupport::TestMeleeUnit* turretTemplate = nullptr;
    TestSupport::RecordingEncounterPresentation presentation;
    TestSupport::TestMeleeUnit* player = nullptr;
    PipelineEvilBoss* boss = nullptr;
};

TEST_F(EvilBossLevelEndToEndTest, TheBossWornDownThroughItsBarsStunsSpecialsAndFinalFormDiesAndTheLevelIsWon) {
    auto& evil = *EvilBossController::Instance();
    std::vector<int> stunsAt;
    // The starting threshold is kept for comparison, so `stunsAt` gets just the values it changes
    // to.
    int lastStun = evil.NextHealthPercentageToStun;
    std::size_t shotsWhileAway = 0;
    std::size_t spawnedBeforeRing = 0;
    bool meteorSeen = false;
    bool ringSeen = false;
    // The bound stops a stuck fight from looping forever; the assertion after the loop then
    // reports that the final form was not reached.
    for (int i = 0; i < 6000 && !evil.IsInFinalForm; ++i) {
        if (boss->Meteor.IsAway()) {
            meteorSeen = true;
            EXPECT_EQ(boss->Flags(), 0u) << "nothing touches the boss while it is away";
            // The storm goes on while the guards live.
            const std::size_t before = projectiles.Launches.size();
            RunFor(2.0f);
            shotsWhileAway += projectiles.Launches.size() - before;
            EXPECT_TRUE(boss->Meteor.IsAway());
            KillTheSummons();
            Step(1, 0.05f);
            EXPECT_FALSE(boss->Meteor.IsAway()) << "the last guard's death brings the boss back";
            // Read when the storm ends, before any turret exists, which lets the ring's own
            // summons be counted apart.
            spawnedBeforeRing = SpawnedCount();
        } else if (boss->Turrets.IsAway()) {
            ringSeen = true;
            // One unit at a time: each turret but the last releases a wave of minions.
            for (TestSupport::TestMeleeUnit* unit : controller->Spawned) {
                if (unit->Components.Alive.Health.CurrentValue <= 0.0f) continue;
                TestSupport::RecordingSpawnController::Kill(*unit);
                // Leaves the loop after one kill, so minions released by that death cannot disturb
                // the walk over the list they are added to.
                break;
            }
            Step(1, 0.05f);
        } else {
            // A quarter of 1200 is 300, so a hit of 40 cannot skip a whole bar and each one gets
            // to trigger its reaction.
            Hit(40.0f);
        }
        if (evil.NextHealthPercentageToStun != lastStun) {
            lastStun = evil.NextHealthPercentageToStun;
            stunsAt.push_back(lastStun);
        }
        EXPECT_GE(Health(), 1.0f) << "it cannot die before its final form";
    }
    ASSERT_TRUE(evil.IsInFinalForm);
    EXPECT_EQ(stunsAt, (std::vector<int>{75, 50, 25}));
    EXPECT_TRUE(meteorSeen) << "the first broken bar forced the meteor storm";
    EXPECT_TRUE(ringSeen) << "the second the turret ring";
    EXPECT_GT(shotsWhileAway, 0u) << "meteors fell while the guards lived";
    EXPECT_EQ(spawnedBeforeRing, 3u) << "three guards";
    // 16 units in all: 3 guards first, then 4 turrets and 3 x 3 = 9 minions. The fourth turret to
    // fall releases none.
    EXPECT_EQ(SpawnedCount() - spawnedBeforeRing, 4u + 9u) << "four turrets, three minions for each of the first three";
    EXPECT_FALSE(boss->Meteor.IsAvailable());
    EXPECT_FALSE(boss->Turrets.IsAvailable());
    EXPECT_FALSE(manager().LevelFinished());

    // Gives the final form time to complete. The boss comes out of it with health raised to 0.6 x
    // 1200 = 720, within 8.
    RunFor(17.0f);
    ASSERT_TRUE(evil.FinalFormDone);
    EXPECT_NEAR(Health(), 720.0f, 8.0f) << "60 % of 1200";
    // 720 / 60 makes 12 hits if all of them land; the bound of 400 leaves room for hits that do
    // not.
    for (int i = 0; i < 400 && Health() > 0.0f; ++i) Hit(60.0f);
    EXPECT_LE(Health(), 0.0f);
    // Zero health does not finish the level at once: the death has to play out and the removal has
    // to reach the kill objective.
    RunFor(8.0f);
    EXPECT_TRUE(manager().LevelFinished());
    EXPECT_TRUE(manager().LevelResult());
    EXPECT_EQ(results.Opened, (std::vector<std::string>{"victory"}));
}

}  // namespace
