#include <gtest/gtest.h>

#include "BossSkillTestFixture.h"
#include "units/boss/skills/melee/BossMeleeAreaStrikeComponent.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossMeleeAreaStrikeComponent;

nlohmann::json Asset(const char* kind, float range, float radius) {
    return nlohmann::json{{"Kind", kind},
                          {"Definition",
                           {{"BasicBossSkillSettings", {{"Cooldown", 5.0}, {"HasAnimation", true}, {"AnimationName", "Skill"}}},
                            {"DamageSettings", {{"AttackRange", range}, {"Damage", 30.0}, {"DamageRadius", radius}, {"DamageOptions", {{"CanKill", true}}}}}}}};
}

class MeleeAreaStrikeTest : public BossSkillTestFixture {
protected:
    BossMeleeAreaStrikeComponent* Make(const char* kind, Bosses::BossController controller, float scale = 1.0f) {
        auto skill = FromJson(Asset(kind, 6.0f, 2.0f));
        auto* s = dynamic_cast<BossMeleeAreaStrikeComponent*>(skill.get());
        boss = TestSupport::MakeTestBoss({.Controller = controller, .Scale = scale}, List(std::move(skill)));
        return s;
    }
    static float Health(TestSupport::TestMeleeUnit* u) { return u->Components.Alive.Health.CurrentValue; }
    TestSupport::TestBoss* boss = nullptr;
};

TEST_F(MeleeAreaStrikeTest, ThePlayersStrikeAroundHitsWhereTheBossStandsAtOnceWithoutTurning) {
    auto* s = Make("BossMeleeDamageAround", Bosses::BossController::Player);
    EXPECT_EQ(s->UniqueComponentTypeId(), 570);
    EXPECT_EQ(s->PreCaster(), nullptr) << "no aiming for the player's boss";
    auto* near = Hero("Near", {1.5f, 0, 0});
    auto* far = Hero("Far", {2.5f, 0, 0});
    const auto rotation = boss->GetTransform()->Rotation();
    s->Cast();
    EXPECT_TRUE(boss->SkillCasterComponent.Casting);
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 5.0f);
    Step(60, 0.01f);
    EXPECT_FLOAT_EQ(Health(near), 70.0f);
    EXPECT_FLOAT_EQ(Health(far), 100.0f);
    EXPECT_EQ(boss->GetTransform()->Rotation(), rotation);
    Step(60, 0.01f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
}

TEST_F(MeleeAreaStrikeTest, TheForwardStrikeIsCentredHalfARadiusAheadOfTheBoss) {
    // Radius 2: the circle reaches 3 ahead and 1 behind the boss, which faces +z.
    struct Case {
        const char* name;
        float z;
        bool hit;
    } cases[] = {{"well ahead", 2.9f, true}, {"beyond", 3.2f, false}, {"just behind", -0.9f, true}, {"behind", -1.2f, false}};
    auto* s = Make("BossMeleeLineDamage", Bosses::BossController::Player);
    EXPECT_EQ(s->UniqueComponentTypeId(), 560);
    std::vector<TestSupport::TestMeleeUnit*> units;
    for (const auto& c : cases) units.push_back(Hero(c.name, {0, 0, c.z}));
    auto* pre = static_cast<TestSupport::FakePreCaster*>(s->PreCaster());
    ASSERT_NE(pre, nullptr);
    EXPECT_EQ(pre->Gizmo, BossSkills::GizmoType::Line);
    s->Cast();
    pre->Target = {0, 0, 6};
    pre->Complete();
    Step(60, 0.01f);
    for (std::size_t i = 0; i < units.size(); ++i) EXPECT_EQ(Health(units[i]) < 100.0f, cases[i].hit) << cases[i].name;
}

TEST_F(MeleeAreaStrikeTest, TheAIStrikeAroundWalksFirstAndARangeScalesWithTheBoss) {
    auto* s = Make("BossMeleeDamageAround", Bosses::BossController::AI, 1.5f);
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

}  // namespace
}  // namespace BossTests
