/*
 * Follows a melee unit's basic attack from the choice of a target through the approach, the hit
 * and the end of the animation to the end of its cooldown, and breaks it off at several points. A
 * controlled hero faces a dummy, and each test steps the engine until the attack reaches the phase
 * it needs. IsCasting turns true with the approach, and GetCanBeCancelled turns false once the
 * attack itself starts; the tests tell the phases apart by these two. Global counts of followers
 * and running animations show whether an interrupted attack left something behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/StopOption.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/skills/SkillAnimationManager.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/core/movement/FollowerManager.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using Npc::BasicUnitController;
using Npc::MeleeBasicUnit;
using TestSupport::MakeNpcMeleeUnit;

// Each test gets a new level and runs in frames of 0.01 s, so a tolerance of 2 * Dt allows a
// measured moment to be two frames off.
class MeleeBasicAttackTest : public TestSupport::EngineFixture {
protected:
    static constexpr float Dt = 0.01f;

    void SetUp() override {
        EngineFixture::SetUp();
        Wrappers::CVRandom::GlobalRandom().SetSeed(3);
        level = std::make_unique<TestSupport::NpcLevel>();
    }
    void TearDown() override {
        // The engine is reset before the level is released, so its objects are torn down while the
        // level still exists.
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }

    // A dummy of the player's team in reach that never strikes back.
    MeleeBasicUnit* Dummy(Platform::Vector3 at = {2, 0, 0}) {
        MeleeBasicUnit* dummy = MakeNpcMeleeUnit({.Name = "Dummy", .Team = Teams::PlayerTeam, .Position = at, .Health = 1000});
        // The dummy is entered in the world so that heroes can find it, but not in the controller,
        // which is what makes a unit use its skills.
        World::WorldManager::AddEntity(dummy->BasicComponents.World);
        return dummy;
    }

    std::unique_ptr<TestSupport::NpcLevel> level;
};

// The attack-speed attribute that gives a speed factor of 1 + v / ((80 L + v) / 2) at level 1.
using TestSupport::AttackSpeedAttributeFor;

// Hit, end and ready times are the base values 0.4 s, 1 s and the cooldown, each divided by the
// speed. At speed 2 with a cooldown of 3 s that gives 0.2, 0.5 and 1.5 s, all counted from the
// start of the attack.
TEST_F(MeleeBasicAttackTest, HitEndAndReadyTimesScaleWithAttackSpeed) {
    struct Case {
        float Speed;
        float Cooldown;
        float Hit;    // after the unit reaches its place
        float End;
        float Ready;
    };
    const Case cases[] = {
        {1.0f, 2.0f, 0.4f, 1.0f, 2.0f},
        {1.25f, 2.0f, 0.32f, 0.8f, 1.6f},
        {2.0f, 3.0f, 0.2f, 0.5f, 1.5f},
    };
    for (const Case& c : cases) {
        MeleeBasicUnit* dummy = Dummy();
        MeleeBasicUnit* hero = MakeNpcMeleeUnit({.Name = "Hero", .Team = Teams::HeroesTeam, .Cooldown = c.Cooldown});
        // For speed 2 the attribute is 80, since 80 / ((80 + 80) / 2) adds exactly 1 to the
        // factor; speed 1 needs 0.
        const float v = AttackSpeedAttributeFor(c.Speed);
        hero->BasicComponents.Combatant.AttackSpeed = {v, v};
        BasicUnitController::Instance()->AddEntity(*hero);
        auto& attack = hero->Attacks.front();
        const float health = dummy->BasicComponents.Alive.Health.CurrentValue;
        // Each moment starts as -1, meaning not seen yet. The end waits for the hit and the ready
        // time waits for the end, so an idle attack before the cast is not taken for a finished
        // one.
        float cast = -1, reach = -1, hit = -1, end = -1, ready = -1;
        // The loop gives up after 8 s, and the assertion after it then reports the attack that
        // never became ready.
        for (int f = 0; f < 800 && ready < 0; ++f) {
            Step(1, Dt);
            const float now = Platform::Time::time();
            if (cast < 0 && attack.IsCasting()) cast = now;
            if (reach < 0 && cast >= 0 && !attack.GetCanBeCancelled()) reach = now;
            if (hit < 0 && dummy->BasicComponents.Alive.Health.CurrentValue < health) hit = now;
            if (end < 0 && hit >= 0 && !attack.IsCasting()) end = now;
            if (ready < 0 && end >= 0 && attack.CurrentCooldown() <= 0.0f) ready = now;
        }
        ASSERT_GE(ready, 0.0f) << "speed " << c.Speed;
        EXPECT_NEAR(reach - cast, 0.4f, 2 * Dt) << "in place, the attack starts at the first re-target";
        EXPECT_NEAR(hit - reach, c.Hit, 2 * Dt) << "speed " << c.Speed;
        EXPECT_NEAR(end - reach, c.End, 2 * Dt) << "speed " << c.Speed;
        EXPECT_NEAR(ready - reach, c.Ready, 2 * Dt) << "speed " << c.Speed;
        // The controller lets go of the hero while it still exists; the objects are destroyed
        // afterwards and one frame is run before the next case.
        BasicUnitController::Instance()->ReleaseEntity(*hero);
        Platform::Object::Destroy(hero->GetGameObject());
        Platform::Object::Destroy(dummy->GetGameObject());
        Step(1, Dt);
    }
}

// Starting one basic attack puts both on cooldown, each with its own length: 2 / 1.25 = 1.6 s for
// the first and 4 / 1.25 = 3.2 s for the second, although the second never ran.
TEST_F(MeleeBasicAttackTest, TwoBasicAttacksBothRestartTheirOwnCooldownsDividedByAttackSpeed) {
    Dummy();
    MeleeBasicUnit* hero = MakeNpcMeleeUnit({.Name = "Hero", .Cooldown = 2.0f});
    hero->BasicComponents.Combatant.AttackSpeed = {AttackSpeedAttributeFor(1.25f), AttackSpeedAttributeFor(1.25f)};
    // A second attack is added before the unit is set up again, with its own id and cooldown.
    hero->OnDestroy();
    auto second = hero->Attacks.front();
    second.SpecificComponentId = 1;
    second.Definition.Basic.Cooldown = 4.0f;
    second.Definition.Basic.DefaultPriority = 1;
    // Growing the vector can move its elements and leave earlier pointers to them dangling. That
    // is why the unit is torn down before this line and set up again after it.
    hero->Attacks.push_back(second);
    hero->Awake();
    // Exactly two skills also shows that the first set-up left no entry of its own in the caster.
    ASSERT_EQ(hero->BasicComponents.SkillCaster.Skills.size(), 2u);
    BasicUnitController::Instance()->AddEntity(*hero);
    // This reference is taken after the vector has grown, so it stays valid for the rest of the
    // test.
    auto& first = hero->Attacks[0];
    for (int f = 0; f < 200 && first.GetCanBeCancelled(); ++f) Step(1, Dt);
    ASSERT_FALSE(first.GetCanBeCancelled()) << "the first attack (higher priority) started";
    EXPECT_NEAR(first.CurrentCooldown(), 2.0f / 1.25f, Dt + 1e-4f) << "one cooldown tick may have run";
    EXPECT_NEAR(hero->Attacks[1].CurrentCooldown(), 4.0f / 1.25f, Dt + 1e-4f);
}

// The only other unit is an ally within reach. After a full second the hero must not have begun a
// cast or a cooldown.
TEST_F(MeleeBasicAttackTest, NoEnemyCastsNothing) {
    MakeNpcMeleeUnit({.Name = "Ally", .Team = Teams::HeroesTeam, .Position = {2, 0, 0}});
    MeleeBasicUnit* hero = MakeNpcMeleeUnit({.Name = "Hero"});
    BasicUnitController::Instance()->AddEntity(*hero);
    Step(100, Dt);
    EXPECT_FALSE(hero->Attacks.front().IsCasting());
    EXPECT_FALSE(hero->BasicComponents.SkillCaster.Casting);
    EXPECT_LE(hero->Attacks.front().CurrentCooldown(), 0.0f) << "no cooldown starts";
}

TEST_F(MeleeBasicAttackTest, TheTargetsDeathWhileApproachingEndsTheCastWithoutCooldown) {
    MeleeBasicUnit* dummy = Dummy();
    MeleeBasicUnit* hero = MakeNpcMeleeUnit({.Name = "Hero"});
    BasicUnitController::Instance()->AddEntity(*hero);
    // The dummy is given to the controller here, unlike in the other tests, so that its death is
    // handled.
    BasicUnitController::Instance()->AddEntity(*dummy);
    auto& attack = hero->Attacks.front();
    // Stops on the first casting frame, which leaves the hero in its approach of about 0.4 s.
    for (int f = 0; f < 50 && !attack.IsCasting(); ++f) Step(1, Dt);
    ASSERT_TRUE(attack.IsCasting());
    ASSERT_TRUE(attack.GetCanBeCancelled()) << "still approaching";
    // No frame is run between the death and the checks, so the cast has to end within this very
    // call.
    AttributeUtil::SetAttributeCurrentValue(dummy->BasicComponents.Attributes, AttributeType::Health, 0.0f);
    EXPECT_FALSE(attack.IsCasting());
    EXPECT_LE(attack.CurrentCooldown(), 0.0f);
    EXPECT_EQ(Movement::FollowerManager::Count(), 0) << "the follower is off";
}

// The cooldown begins with the attack and not with the hit, so stopping the unit in between saves
// the target but does not give the cooldown back.
TEST_F(MeleeBasicAttackTest, ACancelAfterTheAttackStartedDealsNoDamageAndKeepsTheCooldown) {
    MeleeBasicUnit* dummy = Dummy();
    MeleeBasicUnit* hero = MakeNpcMeleeUnit({.Name = "Hero", .Cooldown = 3.0f});
    BasicUnitController::Instance()->AddEntity(*hero);
    auto& attack = hero->Attacks.front();
    for (int f = 0; f < 100 && attack.GetCanBeCancelled(); ++f) Step(1, Dt);
    ASSERT_FALSE(attack.GetCanBeCancelled());
    BasicUnitController::Instance()->Stop(*hero, StopOption::All);
    // 0.6 s is more than the 0.4 s the hit needs, so a surviving hit would show. The cooldown is
    // then still near 2.4 s of its 3 s.
    Step(60, Dt);
    EXPECT_EQ(dummy->BasicComponents.Alive.Health.CurrentValue, 1000.0f);
    EXPECT_GT(attack.CurrentCooldown(), 2.0f);
}

TEST_F(MeleeBasicAttackTest, AForcedTargetBeyondRangeStaysTheTargetAfterTheCast) {
    MeleeBasicUnit* far = Dummy({9, 0, 0});
    MeleeBasicUnit* hero = MakeNpcMeleeUnit({.Name = "Hero"});
    BasicUnitController::Instance()->AddEntity(*hero);
    // The target is forced after the hero has joined the controller and before the first frame, so
    // the first choice of a skill already sees it.
    CombatUtil::SetForcedTarget(hero->BasicComponents.Combatant, far);
    auto& attack = hero->Attacks.front();
    for (int f = 0; f < 100 && !attack.IsCasting(); ++f) Step(1, Dt);
    ASSERT_TRUE(attack.IsCasting());
    // Ending the cast must not clear the forced target, even though the dummy stands 9 away.
    attack.CancelCast();
    EXPECT_EQ(CombatUtil::GetCurrentTarget(hero->BasicComponents.Combatant), far);
}

TEST_F(MeleeBasicAttackTest, AUnitDestroyedWhileItsAttackRunsIsNeverReachedAgain) {
    for (int stage = 0; stage < 2; ++stage) {
        Dummy();
        MeleeBasicUnit* hero = MakeNpcMeleeUnit({.Name = "Hero"});
        BasicUnitController::Instance()->AddEntity(*hero);
        auto& attack = hero->Attacks.front();
        // Stage 0: destroyed while approaching (the follower holds it); stage 1: during the animation.
        for (int f = 0; f < 100 && (stage == 0 ? !attack.IsCasting() : attack.GetCanBeCancelled()); ++f) Step(1, Dt);
        ASSERT_TRUE(attack.IsCasting());
        // The attack reference points into the destroyed hero, so from here on only the global
        // counts may be read.
        Platform::Object::Destroy(hero->GetGameObject());
        // Two seconds run past the times at which the approach, the hit and the animation's end
        // would have called back into the hero.
        Step(200, Dt);
        EXPECT_EQ(Movement::FollowerManager::Count(), 0);
        EXPECT_EQ(Skills::SkillAnimationManager::RunningCount(), 0);
    }
}

}  // namespace
