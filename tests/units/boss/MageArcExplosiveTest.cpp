/*
 * Casts the mage's basic and aimed arc shots on a test boss and checks what a projectile recorder
 * captured. Make builds the boss around the skill under test; a test then casts, completes the
 * pre-caster and steps time past the apply event, after which the shot stands in Launches. Nothing
 * lands by itself here: a test plays a landing by calling Check or CheckAt on a recorded launch,
 * and damage is read from the health of the units nearby. The recorder has to exist before a boss
 * is made, because skills bake their shots while they are being set up.
 */
#include <gtest/gtest.h>

#include "BossSkillTestFixture.h"
#include "platform/engine/GameObject.h"
#include "support/RecordingBossProjectiles.h"
#include "units/boss/skills/mage/BossMageArcExplosiveAttackComponent.h"
#include "units/boss/skills/mage/BossMageArcExplosiveBasicAttackComponent.h"
#include "units/core/combat/CombatUtil.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossMageArcExplosiveAttackComponent;
using BossSkills::BossMageArcExplosiveBasicAttackComponent;
using Kind = TestSupport::RecordingBossProjectiles::Kind;

// Given to the boss as its attack speed, this reads back from the skill as a factor of 2.0.
constexpr float ArcExplosiveTwiceTheSpeed = 80.0f;

class MageArcExplosiveTest : public BossSkillTestFixture {
protected:
    void SetUp() override {
        BossSkillTestFixture::SetUp();
        projectiles = std::make_unique<TestSupport::RecordingBossProjectiles>();
        // The flight time the recorder reports; the landing gauge is expected to last just as
        // long.
        projectiles->ArcDuration = 1.25f;
    }
    void TearDown() override {
        projectiles.reset();
        BossSkillTestFixture::TearDown();
    }
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The boss
    // then owns the skill, so the returned pointer is good only while that boss keeps it.
    template <class T>
    T* Make(const char* asset, int id, Bosses::BossController controller, float attackSpeed = 0.0f) {
        auto skill = LoadSkill<T>(asset, "boss/mage", id);
        T* s = skill.get();
        boss = TestSupport::MakeTestBoss({.Controller = controller, .AttackSpeed = attackSpeed}, List(std::move(skill)));
        return s;
    }
    BossMageArcExplosiveBasicAttackComponent* Basic(Bosses::BossController controller, float attackSpeed = 0.0f) {
        return Make<BossMageArcExplosiveBasicAttackComponent>("BossMageArcExplosiveBasicAttack", 490, controller, attackSpeed);
    }
    // The basic attack has no aimed point of its own; it reads the combatant's current target, so
    // this must run before Cast.
    void Aim(TestSupport::TestMeleeUnit* target) { CombatUtil::SetCurrentTarget(boss->CombatantComponent, target); }
    static float Health(TestSupport::TestMeleeUnit* u) { return u->Components.Alive.Health.CurrentValue; }
    // The boss's target dies: its combatant hears of it as the unit's death event tells it.
    void TargetDies(TestSupport::TestMeleeUnit* u) {
        // Health drops to zero first, so whoever handles the callback already finds the unit dead.
        u->Components.Alive.Health.CurrentValue = 0.0f;
        boss->CombatantComponent.OnTargetDeathCallback.Call(&boss->CombatantComponent);
    }

    std::unique_ptr<TestSupport::RecordingBossProjectiles> projectiles;
    TestSupport::TestBoss* boss = nullptr;
};

// One pass per controller. The target floats at height 1.5 while the shot is sent to height 0
// beneath it, and the gauge, where there is one, sits on that same ground point.
TEST_F(MageArcExplosiveTest, TheBasicAttackLobsAtTheGroundUnderItsTargetAndOnlyThePlayerSeesTheLandingGauge) {
    struct Case {
        const char* name;
        Bosses::BossController controller;
        bool gauge;
    } cases[] = {{"player", Bosses::BossController::Player, true}, {"AI", Bosses::BossController::AI, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorders live through the whole test, so without these clears the second case would
        // count the first one's launch and gauge.
        projectiles->Launches.clear();
        services->Gizmos.clear();
        auto* s = Basic(c.controller);
        EXPECT_EQ(s->UniqueComponentTypeId(), 490);
        EXPECT_EQ(s->GetCurrentCancelationType(), Skills::BossSkillCancelationType::Anything);
        auto* raised = Hero("Raised", {2, 1.5f, 4}, 1000.0f);
        Aim(raised);
        s->Cast();
        LastPreCaster()->Complete();
        // 0.6 s, which is past the apply event at 0.4 s of the clip but short of the point where
        // the end of the cast is checked.
        Step(60, 0.01f);
        ASSERT_EQ(projectiles->Launches.size(), 1u);
        const auto& launch = projectiles->Launches[0];
        EXPECT_EQ(launch.ProjectileKind, Kind::ArcExplosive);
        EXPECT_EQ(launch.ProjectileId, 7104);
        EXPECT_EQ(launch.To, Platform::Vector3(2, 0, 4));
        // From the origin to (2, 0, 4) the direction has x / z = 2 / 4 = 0.5.
        const Platform::Vector3 facing = boss->GetTransform()->Forward();
        EXPECT_NEAR(facing.x / facing.z, 0.5f, 1e-3f) << "the boss looks at the ground point";
        if (c.gauge) {
            ASSERT_EQ(services->Gizmos.size(), 1u);
            EXPECT_EQ(services->Gizmos[0].Position, Platform::Vector3(2, 0, 4));
            EXPECT_FLOAT_EQ(services->Gizmos[0].Duration, 1.25f) << "it fills over the flight time";
            EXPECT_FLOAT_EQ(services->Gizmos[0].Radius, 1.5f);
        } else {
            EXPECT_TRUE(services->Gizmos.empty());
        }
        Step(60, 0.01f);
        EXPECT_FALSE(boss->SkillCasterComponent.Casting);
        EXPECT_EQ(CombatUtil::GetCurrentTarget(boss->CombatantComponent), nullptr) << "the target is cleared at the end";

        // The landing hurts every enemy in the radius, once per landing.
        auto* beside = Hero("Beside", {2.5f, 0, 4}, 1000.0f);
        EXPECT_TRUE(projectiles->Check(0));
        EXPECT_TRUE(projectiles->CheckAt(0, {2, 0, 4}));
        EXPECT_FLOAT_EQ(Health(beside), 1000.0f - 2 * 25.0f) << "two landings in one place hurt twice";
        // Units and boss go before the next case, so that its landings and its target search meet
        // no leftovers.
        Platform::Object::Destroy(raised->GetGameObject());
        Platform::Object::Destroy(beside->GetGameObject());
        Platform::Object::Destroy(boss->GetGameObject());
        Step(1, 0.01f);
    }
}

// Four casts by one boss, with the target lost a little later or in another way each time.
// Launches is not cleared in between, so the expected size runs 0, 1, 2 and stays at 2.
TEST_F(MageArcExplosiveTest, TheTargetsFateBeforeAndAfterTheStartEventDecidesTheThrow) {
    // Death before the start event cancels; the cooldown already started stays.
    auto* s = Basic(Bosses::BossController::Player);
    auto* early = Hero("Early", {0, 0, 4}, 50.0f);
    Aim(early);
    s->Cast();
    LastPreCaster()->Complete();
    EXPECT_GT(s->CurrentCooldown(), 0.0f);
    // No time has passed since the pre-caster completed, so the start event has not come yet and
    // the death still cancels the cast.
    TargetDies(early);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    Step(100, 0.01f);
    EXPECT_TRUE(projectiles->Launches.empty());

    // Death after the start event: the shot still flies, to where the body lies at the apply event.
    s->SetCurrentCooldown(0.0f);
    auto* late = Hero("Late", {1, 0, 4}, 50.0f);
    Aim(late);
    s->Cast();
    LastPreCaster()->Complete();
    // 0.1 s lies after the start event and before the apply at 0.4 s, the window in which a death
    // no longer cancels.
    Step(10, 0.01f);
    // Moved before dying, so that a launch to z = 5 rather than 4 proves the position is read at
    // the apply and not remembered from the start of the cast.
    late->GetTransform()->SetPosition({1, 0, 5});
    TargetDies(late);
    Step(50, 0.01f);
    ASSERT_EQ(projectiles->Launches.size(), 1u);
    EXPECT_EQ(projectiles->Launches[0].To, Platform::Vector3(1, 0, 5));

    // Gone before the apply event: the shot goes to where it was last seen.
    Step(100, 0.01f);
    s->SetCurrentCooldown(0.0f);
    auto* gone = Hero("Gone", {-2, 0, 3}, 500.0f);
    Aim(gone);
    s->Cast();
    LastPreCaster()->Complete();
    Step(10, 0.01f);
    // Here the object itself is destroyed, so there is no transform left to read at the apply and
    // the skill must fall back on the position it kept.
    Platform::Object::Destroy(gone->GetGameObject());
    Step(50, 0.01f);
    ASSERT_EQ(projectiles->Launches.size(), 2u);
    EXPECT_EQ(projectiles->Launches[1].To, Platform::Vector3(-2, 0, 3));

    // No target at all when the swing starts: nothing is thrown and the cast ends.
    Step(100, 0.01f);
    s->SetCurrentCooldown(0.0f);
    auto* fleeting = Hero("Fleeting", {0, 0, 2}, 500.0f);
    Aim(fleeting);
    s->Cast();
    LastPreCaster()->Complete();
    // The target is cleared without a death callback, so it is not the death handling that ends
    // this cast but the start event finding nobody.
    CombatUtil::SetCurrentTarget(boss->CombatantComponent, nullptr);
    Step(100, 0.01f);
    EXPECT_EQ(projectiles->Launches.size(), 2u);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
}

// The normal cooldown of 1 s becomes 0.5 s, and the event times of the clip shrink by the same
// factor.
TEST_F(MageArcExplosiveTest, AtTwiceTheSpeedTheCooldownHalvesButNotTheFlight) {
    auto* s = Basic(Bosses::BossController::AI, ArcExplosiveTwiceTheSpeed);
    Aim(Hero("Target", {0, 0, 3}));
    s->Cast();
    LastPreCaster()->Complete();
    EXPECT_FLOAT_EQ(s->AttackSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 0.5f);
    // 0.25 s is past 0.2 s but well short of 0.4 s, so a launch by now can only come from the
    // faster clip.
    Step(25, 0.01f);
    EXPECT_EQ(projectiles->Launches.size(), 1u) << "the apply at 0.4 s of the clip comes at 0.2 s";
}

// The aimed variant takes its point from the pre-caster instead of a target. The gauge checked on
// the pre-caster is the one for aiming; the empty Gizmos list further down concerns the landing
// gauge, which this skill does not show.
TEST_F(MageArcExplosiveTest, TheAimedShotGoesUnderTheAimedPointWithoutAGaugeAndOutlivesItsCancel) {
    auto* s = Make<BossMageArcExplosiveAttackComponent>("BossMageArcExplosiveAttack", 340, Bosses::BossController::Player);
    EXPECT_EQ(s->UniqueComponentTypeId(), 340);
    auto* pre = static_cast<TestSupport::FakePreCaster*>(s->PreCaster());
    ASSERT_TRUE(pre->IsGizmo);
    EXPECT_EQ(pre->Gizmo, BossSkills::GizmoType::Gauge);
    EXPECT_FLOAT_EQ(pre->Range, 9.0f);
    EXPECT_FLOAT_EQ(pre->Radius, 2.5f);
    auto* enemy = Hero("Enemy", {3, 0, 6}, 1000.0f);
    s->Cast();
    EXPECT_EQ(s->GetCurrentCancelationType(), Skills::BossSkillCancelationType::ManualCancel);
    // Set before Complete, which is when the skill takes over the aimed point. Height 2 is dropped
    // to 0 for the launch.
    pre->Target = {3, 2, 6};
    pre->Complete();
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 9.0f);
    Step(60, 0.01f);
    ASSERT_EQ(projectiles->Launches.size(), 1u);
    EXPECT_EQ(projectiles->Launches[0].To, Platform::Vector3(3, 0, 6));
    EXPECT_TRUE(services->Gizmos.empty());
    // The shot has already left, so cancelling must not take it back: its landing still deals the
    // full 60.
    s->CancelCast();
    EXPECT_TRUE(projectiles->Check(0));
    EXPECT_FLOAT_EQ(Health(enemy), 1000.0f - 60.0f);

    // A shot that lands where nobody stands hurts nobody.
    EXPECT_FALSE(projectiles->CheckAt(0, {30, 0, 30}));
}

// A landing calls back into the skill that threw the shot, so a boss that goes away must have its
// shots forgotten. One shot of each skill is in the air when the boss is destroyed.
TEST_F(MageArcExplosiveTest, ShotsInFlightWhenTheBossGoesAwayCallNoReleasedSkill) {
    auto basic = LoadSkill<BossMageArcExplosiveBasicAttackComponent>("BossMageArcExplosiveBasicAttack", "boss/mage", 490);
    auto aimed = LoadSkill<BossMageArcExplosiveAttackComponent>("BossMageArcExplosiveAttack", "boss/mage", 340);
    auto* b = basic.get();
    auto* a = aimed.get();
    boss = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player}, List(std::move(basic), std::move(aimed)));
    auto* enemy = Hero("Enemy", {0, 0, 4}, 1000.0f);
    Aim(enemy);
    b->Cast();
    // With two skills on the boss, each cast completes the pre-caster of its own skill.
    static_cast<TestSupport::FakePreCaster*>(b->PreCaster())->Complete();
    // A full second lets the basic cast end before the aimed one starts.
    Step(100, 0.01f);
    a->Cast();
    static_cast<TestSupport::FakePreCaster*>(a->PreCaster())->Target = {0, 0, 4};
    static_cast<TestSupport::FakePreCaster*>(a->PreCaster())->Complete();
    Step(60, 0.01f);
    ASSERT_EQ(projectiles->Launches.size(), 2u);
    Platform::Object::Destroy(boss->GetGameObject());
    Step(1, 0.01f);
    EXPECT_EQ(projectiles->Forgotten.size(), 2u);
    // Check returns false for a forgotten shot, and the enemy standing on the landing point keeps
    // its full health.
    for (std::size_t i = 0; i < projectiles->Launches.size(); ++i) EXPECT_FALSE(projectiles->Check(i)) << i;
    EXPECT_FLOAT_EQ(Health(enemy), 1000.0f);
}

TEST_F(MageArcExplosiveTest, EachSkillBakesTwoShots) {
    struct Case {
        const char* asset;
        int id;
        int projectileId;
    } cases[] = {{"BossMageArcExplosiveBasicAttack", 490, 7104}, {"BossMageArcExplosiveAttack", 340, 7105}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        projectiles->Bakes.clear();
        // Made through the base type, as baking happens during set-up and needs nothing of the
        // concrete skill. No cast is made.
        Make<BossSkills::BossSkillComponent>(c.asset, c.id, Bosses::BossController::AI);
        ASSERT_EQ(projectiles->Bakes.size(), 1u);
        EXPECT_EQ(projectiles->Bakes[0].ProjectileKind, Kind::ArcExplosive);
        EXPECT_EQ(projectiles->Bakes[0].ProjectileId, c.projectileId);
        EXPECT_EQ(projectiles->Bakes[0].Quantity, 2);
        Platform::Object::Destroy(boss->GetGameObject());
        Step(1, 0.01f);
    }
}

}  // namespace
}  // namespace BossTests
