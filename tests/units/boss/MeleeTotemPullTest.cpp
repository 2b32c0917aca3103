/*
 * Casts two melee skills of a boss and checks what they leave behind: a totem placed by an aimed
 * cast, and a pull that drags nearby units towards the boss and slows them. Both fixtures keep a
 * raw pointer to the skill and then hand the skill to the boss, so the boss has to live as long as
 * a test uses that pointer. The tests advance time through Step, given as a frame count and a
 * frame length. The totem tests finish the aim by hand through the fake pre-caster, while the pull
 * has none for a player's boss and starts straight from Cast.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BossSkillTestFixture.h"
#include "core/loop/GameLoopManager.h"
#include "platform/animation/Animator.h"
#include "units/boss/skills/melee/BossMeleePullNearbyEnemiesComponent.h"
#include "units/boss/skills/melee/BossMeleeTotemProtectionComponent.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossMeleePullNearbyEnemiesComponent;
using BossSkills::BossMeleeTotemProtectionComponent;
using Corvane::Gameplay::GameLoop::GameLoopManager;

class MeleeTotemTest : public BossSkillTestFixture {
protected:
    BossMeleeTotemProtectionComponent* Make(Bosses::BossController controller, float scale) {
        auto skill = LoadSkill<BossMeleeTotemProtectionComponent>("BossMeleeTotemProtection", "boss/warrior", 520);
        // The raw pointer is taken before the move, because the unique_ptr is empty once the list
        // has taken it.
        auto* s = skill.get();
        boss = TestSupport::MakeTestBoss({.Controller = controller, .Scale = scale}, List(std::move(skill)));
        return s;
    }
    // The cast is unchecked and relies on the fixture giving the skill a fake pre-caster. A null
    // pre-caster stays null, so the tests can assert on the result.
    TestSupport::FakePreCaster* Pre(BossMeleeTotemProtectionComponent* s) { return static_cast<TestSupport::FakePreCaster*>(s->PreCaster()); }
    TestSupport::TestBoss* boss = nullptr;
};

TEST_F(MeleeTotemTest, TheTotemLandsOnTheWalkablePointNearestTheAimAndCoversTheScaledRange) {
    // The ground ends 15 units from the centre on both axes, so the aim at x = 30 below is brought
    // back to 15 while z = 4 is kept.
    services->WalkableHalfSize = 15.0f;
    auto* s = Make(Bosses::BossController::Player, 2.0f);
    EXPECT_EQ(s->UniqueComponentTypeId(), 520);
    ASSERT_NE(Pre(s), nullptr);
    EXPECT_TRUE(Pre(s)->IsGizmo);
    EXPECT_EQ(Pre(s)->Gizmo, BossSkills::GizmoType::Gauge);
    EXPECT_FLOAT_EQ(Pre(s)->Range, 10.0f) << "the aiming range is not scaled";
    EXPECT_FLOAT_EQ(Pre(s)->Radius, 4.0f);
    EXPECT_NE(std::find(services->Baked.begin(), services->Baked.end(), std::pair<int, int>{5202, 1}), services->Baked.end())
        << "one totem per skill is pooled";

    // For the player, Cast just opens the aim. The cooldown of 18 starts when Complete releases it
    // at the target.
    s->Cast();
    EXPECT_EQ(s->GetCurrentCancelationType(), Skills::BossSkillCancelationType::ManualCancel);
    EXPECT_LE(s->CurrentCooldown(), 0.0f) << "aiming costs no cooldown";
    Pre(s)->Target = {30, 0, 4};
    Pre(s)->Complete();
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 18.0f);
    Step(60, 0.01f);
    ASSERT_EQ(services->Totems.size(), 1u);
    const auto& totem = services->Totems[0];
    EXPECT_EQ(totem.Id, 5202);
    EXPECT_LT((totem.Position - Platform::Vector3(15, 0, 4)).magnitude(), 1e-4f);
    EXPECT_FLOAT_EQ(totem.Range, 10.0f) << "protection range 5 on a boss of scale 2";
    EXPECT_FLOAT_EQ(totem.Lifetime, 8.0f);
    Step(60, 0.01f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
}

TEST_F(MeleeTotemTest, TheAIWalksToProtectionRangeAndACancelledAimPlacesNothing) {
    auto* s = Make(Bosses::BossController::AI, 1.0f);
    ASSERT_NE(Pre(s), nullptr);
    EXPECT_FALSE(Pre(s)->IsGizmo);
    EXPECT_FLOAT_EQ(Pre(s)->Range, 5.0f);
    s->Cast();
    s->CancelCast();
    // Completes the aim after its cancel, as a late arrival would. The skill has to ignore it: 1.5
    // s later there is no totem and no cooldown.
    Pre(s)->Complete();
    Step(150, 0.01f);
    EXPECT_TRUE(services->Totems.empty());
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    EXPECT_LE(s->CurrentCooldown(), 0.0f);
}

// Builds the asset in code so that a test can choose velocity, search interval and slow length.
// The slow has a chance of 1.0, which keeps luck out of the results, and "Long" has to match the
// clip that the fixture adds.
nlohmann::json PullAsset(float velocity, float interval, float slowDuration) {
    return nlohmann::json{{"Kind", "BossMeleePullNearbyEnemies"},
                          {"Definition",
                           {{"BasicBossSkillSettings", {{"Cooldown", 14.0}, {"HasAnimation", true}, {"AnimationName", "Long"}}},
                            {"PullRange", 8.0},
                            {"PullVelocity", velocity},
                            {"CheckCollisionInterval", interval},
                            {"Slow", {{"Chance", 1.0}, {"Duration", slowDuration}}}}}};
}

class MeleePullTest : public BossSkillTestFixture {
protected:
    BossMeleePullNearbyEnemiesComponent* Make(nlohmann::json asset) {
        auto skill = FromJson(asset, 670);
        auto* s = dynamic_cast<BossMeleePullNearbyEnemiesComponent*>(skill.get());
        // Set-up is held back until the animator has the clip "Long", since the asset names it;
        // SetUpNow follows below.
        boss = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player, .SetUp = false}, List(std::move(skill)));
        // Apply at 0.1 s of a 3 s clip: the pull runs from 0.1 s to 3 s.
        boss->GetGameObject()->GetComponent<Platform::Animator>()->AddClip(Platform::AnimationClip{"Long", 3.0f, false, {{"OnSkillApply", 0.1f}}});
        boss->SetUpNow();
        return s;
    }
    // The two kinds of unit differ in the CanBePulled flag alone, so a unit left in peace can owe
    // that to nothing else.
    static TestSupport::TestMeleeUnit* Enemy(const char* name, Platform::Vector3 at, bool pullable) {
        std::uint32_t flags = EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanBeSlowed;
        if (pullable) flags |= EntityContraint::CanBePulled;
        auto* unit = TestSupport::MakeMeleeUnit({.Name = name, .Position = at, .Damage = 0.0f, .Range = 0.5f, .Flags = flags});
        World::WorldManager::AddEntity(unit->Components.World);
        return unit;
    }
    // Measures from the world origin, so it equals the gap to the boss only while the boss stands
    // there.
    static float Distance(TestSupport::TestMeleeUnit* u) { return u->GetTransform()->Position().magnitude(); }
    static bool Slowed(TestSupport::TestMeleeUnit* u) { return (u->Components.Status.Status & EntityStatus::Slowed) != 0; }
    bool Registered(BossMeleePullNearbyEnemiesComponent* s) const {
        const auto& list = GameLoopManager::Updatables();
        return std::find(list.begin(), list.end(), s) != list.end();
    }
    TestSupport::TestBoss* boss = nullptr;
};

TEST_F(MeleePullTest, CaughtEnemiesCloseTwoPercentOfTheGapPerFrameAndStopAboutOneUnitAway) {
    auto* s = Make(PullAsset(2.0f, 0.05f, 10.0f));
    EXPECT_EQ(s->UniqueComponentTypeId(), 670);
    EXPECT_EQ(s->PreCaster(), nullptr) << "the player's boss pulls where it stands";
    auto* caught = Enemy("Caught", {6, 0, 0}, true);
    s->Cast();
    // The pull starts at 0.1 s and searches every 0.05 s, so 0.2 s is enough to catch the unit.
    Step(20, 0.01f);
    ASSERT_EQ(s->PulledCount(), 1);
    EXPECT_TRUE(Slowed(caught));
    const float before = Distance(caught);
    // One frame closes 2 x 0.01 = 2% of the gap, for example from 6 to 5.88. Comparing a ratio
    // makes the check independent of how many frames have pulled already.
    Step(1, 0.01f);
    EXPECT_NEAR(Distance(caught) / before, 0.98f, 1e-3f) << "velocity 2 over a frame of 0.01 s";

    s->CancelCast();
    const Platform::Vector3 at = caught->GetTransform()->Position();
    // These 0.3 s still lie within the pull's normal run to 3 s, so a unit that stands still shows
    // that the cancel let it go.
    Step(30, 0.01f);
    EXPECT_EQ(caught->GetTransform()->Position(), at) << "a cancel lets every unit go at once";
    EXPECT_TRUE(Slowed(caught)) << "its slow runs on";
    EXPECT_FALSE(Registered(s));
}

TEST_F(MeleePullTest, AFastPullNeverDragsAUnitNearerThanOneUnit) {
    auto* s = Make(PullAsset(60.0f, 0.05f, 10.0f));
    auto* caught = Enemy("Caught", {0, 0, 7}, true);
    s->Cast();
    // Velocity 60 takes 0.6 of the gap per frame: 7 becomes 2.8, then 1.12, then about 0.45. One
    // more step would give 0.18 and fall below the lower bound of 0.3.
    Step(150, 0.01f);
    EXPECT_GT(Distance(caught), 0.3f);
    EXPECT_LE(Distance(caught), 1.0f + 1e-3f);
}

TEST_F(MeleePullTest, AUnitThatMayNotBePulledIsLeftAloneAndACaughtOneIsSlowedOnlyOnce) {
    // Slows of 0.1 s and a search every 0.05 s: a second slow would show while the unit stays in range.
    auto* s = Make(PullAsset(0.0f, 0.05f, 0.1f));
    auto* anchored = Enemy("Anchored", {0, 0, 5}, false);
    auto* caught = Enemy("Caught", {5, 0, 0}, true);
    s->Cast();
    Step(20, 0.01f);
    EXPECT_TRUE(Slowed(caught));
    EXPECT_FALSE(Slowed(anchored));
    EXPECT_EQ(s->PulledCount(), 1);
    // At velocity 0 the unit stays at 5, inside the pull range of 8, while about twelve more
    // searches pass over it.
    Step(60, 0.01f);
    EXPECT_FALSE(Slowed(caught)) << "caught once, it is not slowed again in the same cast";
    EXPECT_FLOAT_EQ(Distance(anchored), 5.0f);
}

TEST_F(MeleePullTest, AUnitDestroyedWhileItIsPulledIsDroppedAndAReleasedSkillLeavesTheFrameLoop) {
    auto* s = Make(PullAsset(2.0f, 0.05f, 10.0f));
    auto* doomed = Enemy("Doomed", {4, 0, 0}, true);
    auto* other = Enemy("Other", {0, 0, 4}, true);
    s->Cast();
    Step(20, 0.01f);
    ASSERT_EQ(s->PulledCount(), 2);
    // From here on the test reads just the skill's count, not the destroyed unit.
    Platform::Object::Destroy(doomed->GetGameObject());
    Step(5, 0.01f);
    EXPECT_EQ(s->PulledCount(), 1);
    ASSERT_TRUE(Registered(s));
    boss->ReleaseSkills();
    EXPECT_FALSE(Registered(s));
    const Platform::Vector3 at = other->GetTransform()->Position();
    Step(30, 0.01f);
    EXPECT_EQ(other->GetTransform()->Position(), at);
}

}  // namespace
}  // namespace BossTests
