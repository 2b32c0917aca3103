/*
 * Checks four line attacks that share one flight behaviour and differ in aiming, hit circle and
 * effect. A cast goes through the pre-caster, whose completion starts the cooldown, then launches
 * a shot that the projectile double records. Tests then place that shot by hand with CheckAt to
 * see whom it hurts. A shot outlives a cancelled cast, but once its boss is destroyed it hurts
 * nobody.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RangedSkillTestFixture.h"
#include "units/boss/skills/ranged/BossRangedLineComponentOf.h"
#include "units/core/skills/BossSkillCancelationType.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;

class RangedLineAttackTest : public RangedSkillTestFixture {
protected:
    static bool Slowed(TestSupport::TestMeleeUnit* u) { return Has(u, EntityStatus::Slowed); }
};

TEST_F(RangedLineAttackTest, EachKindShootsOnePiercingShotThatHurtsAUnitOncePerFlight) {
    // Ids, bake counts and the circle's place behind the projectile, in damage radii (1 in every asset).
    struct Case {
        const char* asset;
        int baseId;
        bool playerAims;  // the player's boss drags a line gizmo (else it walks into range)
        int baked;
        float behind;
    } cases[] = {
        {"BossRangedLineBasicAttack", 260, false, 8, 0.5f},
        {"BossRangedLineAttack", 340, true, 2, 0.0f},
        {"BossRangedLineDotAttack", 300, true, 2, 0.5f},
        {"BossRangedLineSlowAttack", 250, true, 2, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        projectiles->Launches.clear();
        projectiles->Bakes.clear();
        auto* s = Make(c.asset, Bosses::BossController::Player);
        EXPECT_EQ(s->UniqueComponentTypeId(), c.baseId);
        ASSERT_NE(LastPreCaster(), nullptr);
        EXPECT_EQ(LastPreCaster()->IsGizmo, c.playerAims);
        if (c.playerAims) {
            EXPECT_EQ(LastPreCaster()->Gizmo, BossSkills::GizmoType::Line);
        }
        projectiles->Bakes.clear();
        s->Bake();
        ASSERT_EQ(projectiles->Bakes.size(), 1u);
        EXPECT_EQ(projectiles->Bakes[0].Quantity, c.baked);

        auto* target = Enemy("Target", {0, 0, 6});
        // The basic attack is not aimed with a gizmo but walks into range, so the boss gets a
        // current target before the cast. The other kinds run through the same setup.
        CombatUtil::SetCurrentTarget(boss->CombatantComponent, target);
        EXPECT_EQ(s->CurrentCooldown(), 0.0f);
        CastAndApply(s, {0, 0, 6});
        ASSERT_EQ(projectiles->CountOf(Kind::Line), 1);
        EXPECT_GT(s->CurrentCooldown(), 0.0f) << "the cooldown starts when the pre-cast completes";
        EXPECT_NEAR(projectiles->Launches[0].Direction.z, 1.0f, 1e-4f);

        // The unit stands just ahead of the projectile's point: inside the circle only when the
        // circle is centred on the projectile.
        const bool hitAhead = projectiles->CheckAt(0, {0, 0, 6.0f - 0.9f});
        EXPECT_EQ(hitAhead, c.behind == 0.0f);
        // At 6.0 a circle half a radius behind is centred on 5.5 and reaches 6.5, so the kinds
        // that missed before hit now. For the centred kind the unit was already hurt by the check
        // above.
        projectiles->CheckAt(0, {0, 0, 6.0f});
        projectiles->CheckAt(0, {0, 0, 6.2f});
        EXPECT_LT(Health(target), 200.0f);
        const float afterOne = Health(target);
        EXPECT_LT(afterOne, 200.0f);
        // The circle still covers the unit at z = 6 here, so unchanged health comes from the
        // once-per-flight rule and not from a miss.
        projectiles->CheckAt(0, {0, 0, 6.4f});
        EXPECT_FLOAT_EQ(Health(target), afterOne) << "one flight hurts a unit once";

        // Clears the cooldown of the first cast so that the skill can be cast again at once.
        s->SetCurrentCooldown(0.0f);
        CastAndApply(s, {0, 0, 6});
        ASSERT_EQ(projectiles->CountOf(Kind::Line), 2);
        projectiles->CheckAt(1, {0, 0, 6.3f});
        EXPECT_LT(Health(target), afterOne) << "a second shot hurts again";
        EXPECT_FALSE(boss->SkillCasterComponent.Casting);
        Platform::Object::Destroy(boss->GetGameObject());
        Platform::Object::Destroy(target->GetGameObject());
        Step(1, 0.01f);
    }
}

// One shot passes both units, which also shows that it pierces. With its circle 0.5 behind, the
// checks at 5.5 and 9.5 centre it on the units at 5 and 9. The hit takes 40: Tough keeps 160 and
// gets either the slow or one dot, depending on the asset, while Weak, with 10 health, dies
// without an effect.
TEST_F(RangedLineAttackTest, SurvivorsOfTheDotAndSlowShotsGetTheirEffectAndTheKilledNone) {
    struct Case {
        const char* asset;
        bool slows;
    } cases[] = {{"BossRangedLineDotAttack", false}, {"BossRangedLineSlowAttack", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        projectiles->Launches.clear();
        auto* s = Make(c.asset, Bosses::BossController::Player);
        auto* tough = Enemy("Tough", {0, 0, 5});
        auto* weak = Enemy("Weak", {0, 0, 9}, 10.0f);
        CastAndApply(s, {0, 0, 10});
        ASSERT_EQ(projectiles->Launches.size(), 1u);
        projectiles->CheckAt(0, {0, 0, 5.5f});
        projectiles->CheckAt(0, {0, 0, 9.5f});
        EXPECT_FLOAT_EQ(Health(tough), 160.0f);
        EXPECT_LE(Health(weak), 0.0f);
        EXPECT_EQ(Slowed(tough), c.slows);
        EXPECT_EQ(tough->Components.Effects.Dots.size(), c.slows ? 0u : 1u);
        EXPECT_FALSE(Slowed(weak));
        EXPECT_TRUE(weak->Components.Effects.Dots.empty());
        Platform::Object::Destroy(boss->GetGameObject());
        Platform::Object::Destroy(tough->GetGameObject());
        Platform::Object::Destroy(weak->GetGameObject());
        Step(1, 0.01f);
    }
}

// An aim on the shooting point is the zero vector, normalised to the zero direction.
TEST_F(RangedLineAttackTest, TheAimedShotFollowsTheAimAndAnAimOnTheShooterHasNoDirection) {
    auto* s = Make("BossRangedLineAttack", Bosses::BossController::Player);
    CastAndApply(s, {6, 0, 0});
    ASSERT_EQ(projectiles->Launches.size(), 1u);
    EXPECT_NEAR(projectiles->Launches[0].Direction.x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(projectiles->Launches[0].Range, 16.0f);

    s->SetCurrentCooldown(0.0f);
    // Aims at the recorded launch point, not at the boss's position, since the direction is
    // measured from where the shot starts.
    CastAndApply(s, projectiles->Launches[0].From);
    ASSERT_EQ(projectiles->Launches.size(), 2u);
    EXPECT_EQ(projectiles->Launches[1].Direction, Platform::Vector3::zero);
}

// For the dot attack the type goes from Nothing before the first cast to ManualCancel during the
// pre-cast, back to Nothing once the pre-cast completes, and to Anything after the cast has run
// out. Idle therefore reads differently before and after a cast. The basic attack reads Anything
// both before and during its cast.
TEST_F(RangedLineAttackTest, TheCancelationTypeFollowsTheCastAndTheBasicAttackAlwaysAllowsACancel) {
    auto* line = Make("BossRangedLineDotAttack", Bosses::BossController::Player);
    EXPECT_EQ(line->GetCurrentCancelationType(), Skills::BossSkillCancelationType::Nothing);
    line->Cast();
    EXPECT_EQ(line->GetCurrentCancelationType(), Skills::BossSkillCancelationType::ManualCancel);
    LastPreCaster()->Target = {0, 0, 5};
    LastPreCaster()->Complete();
    EXPECT_EQ(line->GetCurrentCancelationType(), Skills::BossSkillCancelationType::Nothing);
    Step(150, 0.01f);
    EXPECT_EQ(line->GetCurrentCancelationType(), Skills::BossSkillCancelationType::Anything);

    auto* basic = Make("BossRangedLineBasicAttack", Bosses::BossController::AI);
    EXPECT_EQ(basic->GetCurrentCancelationType(), Skills::BossSkillCancelationType::Anything);
    basic->Cast();
    EXPECT_EQ(basic->GetCurrentCancelationType(), Skills::BossSkillCancelationType::Anything);
}

TEST_F(RangedLineAttackTest, ACancelDuringTheApproachCostsNothingAndAfterTheShotLeavesItFlying) {
    auto* s = Make("BossRangedLineAttack", Bosses::BossController::AI);
    auto* target = Enemy("Target", {0, 0, 5});
    s->Cast();
    EXPECT_TRUE(boss->SkillCasterComponent.Casting);
    // A failed pre-cast ends the cast before the cooldown starts and before a shot is launched, so
    // the attempt costs nothing.
    LastPreCaster()->Fail();
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 0.0f);
    EXPECT_TRUE(projectiles->Launches.empty());

    LastPreCaster()->Target = {0, 0, 5};
    s->Cast();
    LastPreCaster()->Complete();
    Step(60, 0.01f);
    ASSERT_EQ(projectiles->Launches.size(), 1u);
    // The shot is already in the air after 60 steps, so the cancel ends the cast but not the
    // flight.
    s->CancelCast();
    projectiles->CheckAt(0, {0, 0, 5});
    EXPECT_LT(Health(target), 200.0f) << "the shot in flight still hurts";
}

TEST_F(RangedLineAttackTest, AReleasedOrDestroyedShooterIsNotCalledByItsShotsInFlight) {
    // Released (its boss goes away) with a shot in flight: the flight ends without calling it.
    for (const char* asset : {"BossRangedLineBasicAttack", "BossRangedLineAttack", "BossRangedLineDotAttack", "BossRangedLineSlowAttack"}) {
        SCOPED_TRACE(asset);
        projectiles->Launches.clear();
        auto* s = Make(asset, Bosses::BossController::Player);
        auto* target = Enemy("Target", {0, 0, 5});
        CombatUtil::SetCurrentTarget(boss->CombatantComponent, target);
        CastAndApply(s, {0, 0, 5});
        ASSERT_EQ(projectiles->Launches.size(), 1u);
        Platform::Object::Destroy(boss->GetGameObject());
        // From here s points to a skill that went with its boss, so only the recorded shot is
        // used. CheckAt has to return false although the shot is placed right on the target.
        Step(2, 0.01f);
        EXPECT_FALSE(projectiles->CheckAt(0, {0, 0, 5}));
        EXPECT_FLOAT_EQ(Health(target), 200.0f);
        Platform::Object::Destroy(target->GetGameObject());
        Step(1, 0.01f);
    }
}

}  // namespace
}  // namespace BossTests
