/*
 * Drives melee boss skills against fake services and checks whom they hit, for how much and when.
 * The path is much the same throughout: a skill is loaded, a raw pointer to it is kept while
 * ownership moves into the test boss, Cast is called, a fake pre-caster is completed by hand where
 * there is one, and Step advances frames until the strike has landed. The tests assert through
 * that raw pointer, so it is good only while the boss holds the skill. The combo tests add a clip
 * of their own so that its events fall at known times.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BossSkillTestFixture.h"
#include "core/loop/GameLoopManager.h"
#include "platform/animation/Animator.h"
#include "platform/log/LogSink.h"
#include "units/boss/skills/melee/BossMeleeDamageAroundComponent.h"
#include "units/boss/skills/melee/BossMeleeLineDamageComponent.h"
#include "units/boss/skills/melee/BossMeleeMultipleLineDamageSlowComponent.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossMeleeDamageAroundComponent;
using BossSkills::BossMeleeLineDamageComponent;

// Only the kind, range and radius vary. The cooldown of 5 and the damage of 30 are fixed here and
// the checks lean on them: one hit takes a hero from 100 to 70, and a fresh cast shows a cooldown
// of 5.
nlohmann::json Asset(const char* kind, float range, float radius) {
    return nlohmann::json{{"Kind", kind},
                          {"Definition",
                           {{"BasicBossSkillSettings", {{"Cooldown", 5.0}, {"HasAnimation", true}, {"AnimationName", "Skill"}}},
                            {"DamageSettings", {{"AttackRange", range}, {"Damage", 30.0}, {"DamageRadius", radius}, {"DamageOptions", {{"CanKill", true}}}}}}}};
}

class MeleeAreaStrikeTest : public BossSkillTestFixture {
protected:
    // Each kind of the content makes its own component type.
    template <class Component>
    Component* Make(const char* kind, Bosses::BossController controller, float scale = 1.0f) {
        auto skill = FromJson(Asset(kind, 6.0f, 2.0f));
        // The pointer is taken before the skill moves into the boss's list. A kind that loads as
        // another type is recorded as a failure but does not end the test, since ASSERT cannot be
        // used in a function that returns a value.
        auto* s = dynamic_cast<Component*>(skill.get());
        EXPECT_NE(s, nullptr) << kind;
        // The scale goes in with the boss, so range and radius are already multiplied when Make
        // returns: a scale of 1.5 turns 6 and 2 into 9 and 3.
        boss = TestSupport::MakeTestBoss({.Controller = controller, .Scale = scale}, List(std::move(skill)));
        return s;
    }
    static float Health(TestSupport::TestMeleeUnit* u) { return u->Components.Alive.Health.CurrentValue; }
    TestSupport::TestBoss* boss = nullptr;
};

TEST_F(MeleeAreaStrikeTest, ThePlayersStrikeAroundHitsWhereTheBossStandsAtOnceWithoutTurning) {
    auto* s = Make<BossMeleeDamageAroundComponent>("BossMeleeDamageAround", Bosses::BossController::Player);
    EXPECT_EQ(s->UniqueComponentTypeId(), 570);
    EXPECT_EQ(s->PreCaster(), nullptr) << "no aiming for the player's boss";
    auto* near = Hero("Near", {1.5f, 0, 0});
    auto* far = Hero("Far", {2.5f, 0, 0});
    // Read before the cast, so that a turn at any point up to the strike would show in the
    // comparison.
    const auto rotation = boss->GetTransform()->Rotation();
    s->Cast();
    EXPECT_TRUE(boss->SkillCasterComponent.Casting);
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 5.0f);
    // These 0.6 s are enough for the strike to land; the cast itself is only expected to be over
    // after 0.6 s more.
    Step(60, 0.01f);
    EXPECT_FLOAT_EQ(Health(near), 70.0f);
    EXPECT_FLOAT_EQ(Health(far), 100.0f);
    EXPECT_EQ(boss->GetTransform()->Rotation(), rotation);
    Step(60, 0.01f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
}

// The centre lies 1 ahead of the boss, half of the radius 2. The heroes at z 2.9 and -0.9 are both
// 1.9 from it and are hit; those at 3.2 and -1.2 are both 2.2 away and are missed. A circle
// centred on the boss would get the first and the last of the four wrong.
TEST_F(MeleeAreaStrikeTest, TheForwardStrikeIsCentredHalfARadiusAheadOfTheBoss) {
    // Radius 2: the circle reaches 3 ahead and 1 behind the boss, which faces +z.
    struct Case {
        const char* name;
        float z;
        bool hit;
    } cases[] = {{"well ahead", 2.9f, true}, {"beyond", 3.2f, false}, {"just behind", -0.9f, true}, {"behind", -1.2f, false}};
    auto* s = Make<BossMeleeLineDamageComponent>("BossMeleeLineDamage", Bosses::BossController::Player);
    EXPECT_EQ(s->UniqueComponentTypeId(), 560);
    std::vector<TestSupport::TestMeleeUnit*> units;
    for (const auto& c : cases) units.push_back(Hero(c.name, {0, 0, c.z}));
    auto* pre = static_cast<TestSupport::FakePreCaster*>(s->PreCaster());
    ASSERT_NE(pre, nullptr);
    EXPECT_EQ(pre->Gizmo, BossSkills::GizmoType::Line);
    s->Cast();
    // The fake does no aiming. The test writes the target itself and then reports the aim as done,
    // so Target has to be set before Complete, which lets the strike go ahead.
    pre->Target = {0, 0, 6};
    pre->Complete();
    Step(60, 0.01f);
    for (std::size_t i = 0; i < units.size(); ++i) EXPECT_EQ(Health(units[i]) < 100.0f, cases[i].hit) << cases[i].name;
}

// The cast effect shows as the strike's animation starts; a skill whose content names none (the
// Warrior's initial strike) asks the level's pools for nothing, which would log an error there.
TEST_F(MeleeAreaStrikeTest, TheForwardStrikePlaysItsCastEffectOnlyWhenItsContentNamesOne) {
    struct Case {
        const char* name;
        int gfxCastId;
        std::vector<int> played;
    } cases[] = {{"a named effect", 5601, {5601}}, {"no effect named", 0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto asset = Asset("BossMeleeLineDamage", 6.0f, 2.0f);
        // The key is written only for an id other than 0, so the second case has no GfxCast entry
        // of its own instead of one that holds 0.
        if (c.gfxCastId != 0) asset["Definition"]["BasicBossSkillSettings"]["GfxCast"]["Gfx"] = c.gfxCastId;
        auto skill = FromJson(asset);
        auto* s = dynamic_cast<BossMeleeLineDamageComponent*>(skill.get());
        ASSERT_NE(s, nullptr);
        boss = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player}, List(std::move(skill)));
        Hero("Ahead", {0, 0, 2});
        // Played gathers over the whole test. Without this the second case would still see 5601
        // from the first and fail.
        services->Played.clear();
        s->Cast();
        auto* pre = static_cast<TestSupport::FakePreCaster*>(s->PreCaster());
        ASSERT_NE(pre, nullptr);
        pre->Target = {0, 0, 6};
        pre->Complete();
        Step(60, 0.01f);
        std::vector<int> played;
        for (const auto& p : services->Played) played.push_back(p.GfxId);
        // The whole list is compared, so an effect played twice or an extra one fails just as a
        // missing one does.
        EXPECT_EQ(played, c.played);
    }
}

// Unlike the player's boss, the AI's has a pre-caster for this kind, so Casting turns true at
// Complete and not at Cast. A cancel after that has to clear Casting and also reach the
// pre-caster, whose count of cancels goes to 1.
TEST_F(MeleeAreaStrikeTest, TheAIStrikeAroundWalksFirstAndARangeScalesWithTheBoss) {
    auto* s = Make<BossMeleeDamageAroundComponent>("BossMeleeDamageAround", Bosses::BossController::AI, 1.5f);
    EXPECT_FLOAT_EQ(s->Definition.DamageSettings.AttackRange, 9.0f);
    EXPECT_FLOAT_EQ(s->Definition.DamageSettings.DamageRadius, 3.0f);
    auto* pre = static_cast<TestSupport::FakePreCaster*>(s->PreCaster());
    ASSERT_NE(pre, nullptr);
    s->Cast();
    EXPECT_FALSE(boss->SkillCasterComponent.Casting) << "casting starts when the walk ends";
    pre->Complete();
    EXPECT_TRUE(boss->SkillCasterComponent.Casting);
    s->CancelCast();
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    EXPECT_EQ(pre->Cancels, 1);
}

// The shipped Warrior assets of the two strikes make their own components, each over its own definition.
TEST_F(MeleeAreaStrikeTest, TheShippedStrikesLoadAsTheirOwnComponentsWithTheirIds) {
    auto around = LoadSkill<BossMeleeDamageAroundComponent>("BossMeleeDamageAround", "boss/warrior", 570);
    ASSERT_NE(around, nullptr);
    EXPECT_EQ(around->UniqueComponentTypeId(), 570);
    // Read before a boss is made, so this is the authored radius with no scale applied.
    EXPECT_FLOAT_EQ(around->Definition.DamageSettings.DamageRadius, 3.0f);
    auto line = LoadSkill<BossMeleeLineDamageComponent>("BossMeleeLineDamage", "boss/warrior", 560);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->UniqueComponentTypeId(), 560);
}

class MeleeComboTest : public BossSkillTestFixture {
protected:
    BossSkills::BossMeleeMultipleLineDamageSlowComponent* Make(float scale) {
        auto skill = LoadSkill<BossSkills::BossMeleeMultipleLineDamageSlowComponent>("BossMeleeMultipleLineDamageSlow", "boss/warrior", 580);
        auto* s = skill.get();
        // Set-up is held back so that the clip below is already on the Animator when SetUpNow
        // runs.
        boss = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player, .Scale = scale, .SetUp = false}, List(std::move(skill)));
        // Three apply events and the final hit.
        boss->GetGameObject()->GetComponent<Platform::Animator>()->AddClip(Platform::AnimationClip{
            "Combo", 1.0f, false, {{"OnSkillApply", 0.1f}, {"OnSkillApply", 0.2f}, {"OnSkillApply", 0.3f}, {"OnEndApply", 0.5f}, {"OnCanMove", 0.7f}}});
        // By clip time the applies come at 0.1, 0.2 and 0.3 s, the final hit at 0.5 s and the end
        // at 1 s. The step counts in the tests are chosen around these times.
        boss->SetUpNow();
        return s;
    }
    static TestSupport::TestMeleeUnit* Enemy(const char* name, Platform::Vector3 at, float health) {
        // The unit has to accept both skill damage and slows; otherwise the checks on its health
        // and on the Slowed bit would prove nothing. Its own damage is 0, so it cannot wear the
        // boss down meanwhile.
        auto* unit = TestSupport::MakeMeleeUnit({.Name = name, .Position = at, .Health = health, .Damage = 0.0f, .Range = 0.5f,
                                                 .Flags = EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanTakeSkillDamage |
                                                          EntityContraint::CanTakeBasicDamage | EntityContraint::CanBeSlowed});
        World::WorldManager::AddEntity(unit->Components.World);
        return unit;
    }
    static bool Slowed(TestSupport::TestMeleeUnit* u) { return (u->Components.Status.Status & EntityStatus::Slowed) != 0; }
    // The component is itself the registered object, so finding its address in the list tells
    // whether it gets late updates.
    bool LateRegistered(Corvane::Gameplay::GameLoop::ILateUpdatable* s) const {
        const auto& list = Corvane::Gameplay::GameLoop::GameLoopManager::LateUpdatables();
        return std::find(list.begin(), list.end(), s) != list.end();
    }
    TestSupport::TestBoss* boss = nullptr;
};

// The three applies take 75 in all and the final hit 40. Inside both circles 200 falls to 85. At 4
// from the boss, beyond the final radius of 3 but within the scaled 5, 200 falls to 125 and no
// slow follows. The third unit has 5 of its 80 left when the final hit comes; it dies and must not
// be slowed.
TEST_F(MeleeComboTest, EveryApplyHitsWithTheScaledRadiusAndTheFinalHitWithItsOwnThenSlowsTheSurvivors) {
    auto* s = Make(2.0f);
    EXPECT_EQ(s->UniqueComponentTypeId(), 580);
    EXPECT_FLOAT_EQ(s->Definition.DamageSettings.DamageRadius, 5.0f);
    EXPECT_FLOAT_EQ(s->Definition.LastDamageSettings.DamageRadius, 3.0f) << "the final hit is not scaled";
    struct Case {
        const char* name;
        Platform::Vector3 at;
        float health;
        float after;
        bool slowed;
    } cases[] = {
        {"inside both circles", {0, 0, 2}, 200.0f, 85.0f, true},
        {"only inside the scaled circle", {4, 0, 0}, 200.0f, 125.0f, false},
        {"killed by the final hit", {-1, 0, 0}, 80.0f, 0.0f, false},
    };
    std::vector<TestSupport::TestMeleeUnit*> units;
    for (const auto& c : cases) units.push_back(Enemy(c.name, c.at, c.health));
    auto* pre = static_cast<TestSupport::FakePreCaster*>(s->PreCaster());
    ASSERT_NE(pre, nullptr);
    EXPECT_EQ(pre->Gizmo, BossSkills::GizmoType::Line);
    s->Cast();
    pre->Target = {0, 0, 8};
    pre->Complete();
    // 0.6 s of clip time covers the final hit at 0.5 s but stops short of the clip's end.
    Step(60, 0.01f);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const float health = units[i]->Components.Alive.Health.CurrentValue;
        // A death is checked as zero or below, so the test does not depend on whether the surplus
        // damage is clamped.
        if (cases[i].after > 0.0f) {
            EXPECT_FLOAT_EQ(health, cases[i].after) << cases[i].name;
        } else {
            EXPECT_LE(health, 0.0f) << cases[i].name;
        }
        EXPECT_EQ(Slowed(units[i]), cases[i].slowed) << cases[i].name;
    }
    EXPECT_TRUE(Platform::LogSink::Contains("DAMAGE APPLY SLOW END APPLY"));
}

// With a half size of 1 the walkable ground ends at x 1, so a boss moved to 5 during the combo is
// back at 1 after a single frame. Once the cast is over the same move is left alone.
TEST_F(MeleeComboTest, TheBossIsHeldOnWalkableGroundOnlyWhileTheComboRuns) {
    services->WalkableHalfSize = 1.0f;
    auto* s = Make(1.0f);
    s->Cast();
    static_cast<TestSupport::FakePreCaster*>(s->PreCaster())->Complete();
    EXPECT_TRUE(LateRegistered(s));
    boss->GetTransform()->SetPosition({5, 0, 0});
    Step(1, 0.01f);
    EXPECT_LT((boss->GetTransform()->Position() - Platform::Vector3(1, 0, 0)).magnitude(), 1e-4f);
    // With the frame before it this makes 1.21 s, past the end of the 1 s clip.
    Step(120, 0.01f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    EXPECT_FALSE(LateRegistered(s));
    boss->GetTransform()->SetPosition({5, 0, 0});
    Step(1, 0.01f);
    EXPECT_FLOAT_EQ(boss->GetTransform()->Position().x, 5.0f);

    s->Cast();
    static_cast<TestSupport::FakePreCaster*>(s->PreCaster())->Complete();
    boss->ReleaseSkills();
    EXPECT_FALSE(LateRegistered(s)) << "a released combo leaves the late frame loop";
    // A few more frames run the loop after the release, when the combo should no longer be part of
    // it.
    Step(5, 0.01f);
}

}  // namespace
}  // namespace BossTests
