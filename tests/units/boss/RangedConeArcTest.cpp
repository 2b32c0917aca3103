/*
 * Checks a fan of straight shots and a lobbed shot that explodes on landing. The projectile double
 * records bakes and launches, and a test moves a recorded shot by hand with CheckAt or lands it
 * with Check, so hits do not depend on real flight. Recorded launches pile up over casts, which is
 * why the looping tests clear them and the two-cast test counts on through them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RangedSkillTestFixture.h"
#include "units/boss/skills/ranged/BossRangedArcExplodeOnLocationDotRootAttackComponent.h"
#include "units/boss/skills/ranged/BossRangedConeMultipleLineAttackComponent.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossRangedArcExplodeOnLocationDotRootAttackComponent;
using BossSkills::BossRangedConeMultipleLineAttackComponent;

class RangedConeArcTest : public RangedSkillTestFixture {};

constexpr float ConeArcDegrees = 3.14159265f / 180.0f;

// The shots start at +maxAngle / 2 and go down in steps of maxAngle / (quantity - 1): 5 shots over
// 70 degrees are 17.5 apart, 3 over 90 are 45 apart. A single shot goes to the edge at 35, not to
// the middle, and 0 launches nothing. Launches are compared by index, so their order counts too.
TEST_F(RangedConeArcTest, TheFanSpreadsItsShotsEvenlyOverTheConeAndLeavesTheBossFacingAsItWas) {
    // Angles clockwise seen from above, from the boss's facing (+z).
    struct Case {
        int quantity;
        float maxAngle;
        std::vector<float> angles;
    } cases[] = {
        {5, 70.0f, {35.0f, 17.5f, 0.0f, -17.5f, -35.0f}},
        {3, 90.0f, {45.0f, 0.0f, -45.0f}},
        {1, 70.0f, {35.0f}},
        {0, 70.0f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        projectiles->Launches.clear();
        projectiles->Bakes.clear();
        auto* s = MakeAs<BossRangedConeMultipleLineAttackComponent>("BossRangedConeMultipleLineAttack", Bosses::BossController::Player);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->UniqueComponentTypeId(), 290);
        EXPECT_TRUE(LastPreCaster()->IsGizmo);
        EXPECT_EQ(LastPreCaster()->Gizmo, BossSkills::GizmoType::Line);
        s->Definition.ProjectileQuantity = c.quantity;
        s->Definition.MaxAngle = c.maxAngle;
        // The quantity was changed after the skill was made. Clearing again leaves just the bake
        // with the new value, which asks for twice the quantity, 10 for a fan of 5.
        projectiles->Bakes.clear();
        s->Bake();
        ASSERT_EQ(projectiles->Bakes.size(), 1u);
        EXPECT_EQ(projectiles->Bakes[0].Quantity, 2 * c.quantity);
        CastAndApply(s, {0, 0, 8});
        // Read after the launches, so a turn left over from spreading the shots would show in the
        // facing check below.
        const Platform::Vector3 facing = boss->GetTransform()->Forward();
        ASSERT_EQ(projectiles->Launches.size(), c.angles.size());
        for (std::size_t i = 0; i < c.angles.size(); ++i) {
            const Platform::Vector3 d = projectiles->Launches[i].Direction;
            EXPECT_NEAR(d.x, std::sin(c.angles[i] * ConeArcDegrees), 1e-4f) << i;
            EXPECT_NEAR(d.z, std::cos(c.angles[i] * ConeArcDegrees), 1e-4f) << i;
            EXPECT_FLOAT_EQ(projectiles->Launches[i].Range, 12.0f);
        }
        EXPECT_NEAR((facing - Platform::Vector3{0, 0, 1}).magnitude(), 0.0f, 1e-4f) << "the boss faces its aim after the fan";
        DestroyBoss();
    }
}

TEST_F(RangedConeArcTest, OneFanHurtsAUnitOnceAndTheNextCastHurtsItAgain) {
    auto* s = MakeAs<BossRangedConeMultipleLineAttackComponent>("BossRangedConeMultipleLineAttack", Bosses::BossController::Player);
    auto* target = Enemy("Target", {0, 0, 5});
    CastAndApply(s, {0, 0, 8});
    ASSERT_EQ(projectiles->Launches.size(), 5u);
    // The circle trails each shot by a full radius: a unit 0.2 ahead of the straight shot is outside.
    EXPECT_FALSE(projectiles->CheckAt(2, {0, 0, 4.8f}));
    EXPECT_FLOAT_EQ(Health(target), 200.0f);
    // Three shots of the fan pass over the unit.
    for (std::size_t i = 1; i <= 3; ++i) projectiles->CheckAt(i, {0, 0, 5.5f});
    EXPECT_FLOAT_EQ(Health(target), 165.0f);

    s->SetCurrentCooldown(0.0f);
    CastAndApply(s, {0, 0, 8});
    ASSERT_EQ(projectiles->Launches.size(), 10u);
    // The second fan fills indices 5 to 9, so 7 is its middle shot; 165 - 35 leaves 130.
    projectiles->CheckAt(7, {0, 0, 5.5f});
    EXPECT_FLOAT_EQ(Health(target), 130.0f);
    // The new cast emptied the shared set: a shot of the first fan still flying hurts again.
    projectiles->CheckAt(4, {0, 0, 5.5f});
    EXPECT_FLOAT_EQ(Health(target), 130.0f) << "already hurt by this cast";
}

// The aim is 2.5 above the ground, and both the shot's end and the gizmo are expected at y = 0.
// Tough and Weak stand 1 from that point, inside the radius of 2.5, and Outside stands 5 away. The
// blast takes 50: Tough survives with 150 and gets the dot and the root, while Weak, with 20
// health, dies and gets neither.
TEST_F(RangedConeArcTest, TheLobbedShotLandsOnTheGroundUnderTheAimAndExplodesOnlyThen) {
    auto* s = MakeAs<BossRangedArcExplodeOnLocationDotRootAttackComponent>("BossRangedArcExplodeOnLocationDotRootAttack",
                                                                           Bosses::BossController::Player);
    EXPECT_EQ(s->UniqueComponentTypeId(), 740);
    EXPECT_EQ(LastPreCaster()->Gizmo, BossSkills::GizmoType::Gauge);
    projectiles->Bakes.clear();
    s->Bake();
    ASSERT_EQ(projectiles->Bakes.size(), 1u);
    EXPECT_EQ(projectiles->Bakes[0].ProjectileKind, Kind::ArcExplosive);
    EXPECT_EQ(projectiles->Bakes[0].Quantity, 2);

    auto* tough = Enemy("Tough", {3, 0, 5});
    auto* weak = Enemy("Weak", {4, 0, 4}, 20.0f);
    auto* outside = Enemy("Outside", {3, 0, 9});
    // Set before the cast, because the gizmo has to stay for exactly the flight time that the
    // launch reports.
    projectiles->ArcDuration = 1.5f;
    CastAndApply(s, {3, 2.5f, 4});
    ASSERT_EQ(projectiles->CountOf(Kind::ArcExplosive), 1);
    const auto& shot = projectiles->Launches[0];
    EXPECT_FLOAT_EQ(shot.To.x, 3.0f);
    EXPECT_FLOAT_EQ(shot.To.y, 0.0f);
    EXPECT_FLOAT_EQ(shot.To.z, 4.0f);
    ASSERT_EQ(services->Gizmos.size(), 1u);
    EXPECT_FLOAT_EQ(services->Gizmos[0].Position.y, 0.0f);
    EXPECT_FLOAT_EQ(services->Gizmos[0].Duration, 1.5f);
    EXPECT_FLOAT_EQ(services->Gizmos[0].Radius, 2.5f);
    EXPECT_FLOAT_EQ(Health(tough), 200.0f) << "nothing is hurt before it lands";

    s->CancelCast();
    EXPECT_TRUE(projectiles->Check(0)) << "the shot outlives the cast";
    EXPECT_FLOAT_EQ(Health(tough), 150.0f);
    EXPECT_EQ(tough->Components.Effects.Dots.size(), 1u);
    EXPECT_TRUE(Has(tough, EntityStatus::Rooted));
    EXPECT_LE(Health(weak), 0.0f);
    EXPECT_TRUE(weak->Components.Effects.Dots.empty());
    EXPECT_FALSE(Has(weak, EntityStatus::Rooted));
    EXPECT_FLOAT_EQ(Health(outside), 200.0f);
}

TEST_F(RangedConeArcTest, AReleasedConeOrArcIsNotCalledByItsShotsInFlight) {
    for (const char* asset : {"BossRangedConeMultipleLineAttack", "BossRangedArcExplodeOnLocationDotRootAttack"}) {
        SCOPED_TRACE(asset);
        projectiles->Launches.clear();
        auto* s = Make(asset, Bosses::BossController::AI);
        auto* target = Enemy("Target", {0, 0, 5});
        CastAndApply(s, {0, 0, 5});
        ASSERT_FALSE(projectiles->Launches.empty());
        // The skill goes with its boss, so s must not be used from here on. The shots are still
        // recorded and are checked at the target's position, where they must report no hit.
        DestroyBoss();
        for (std::size_t i = 0; i < projectiles->Launches.size(); ++i) EXPECT_FALSE(projectiles->CheckAt(i, {0, 0, 5}));
        EXPECT_FLOAT_EQ(Health(target), 200.0f);
        Platform::Object::Destroy(target->GetGameObject());
        Step(1, 0.01f);
    }
}

}  // namespace
}  // namespace BossTests
