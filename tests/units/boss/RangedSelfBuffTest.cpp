/*
 * Checks two skills with which the boss buffs itself, comparing attack power, cooldown and health
 * before and after a cast. In the player case Cast() starts the skill at once, while the AI case
 * goes through a pre-caster that can refuse the start or has to be completed.
 */
#include <gtest/gtest.h>

#include "BossSkillTestFixture.h"
#include "units/boss/skills/ranged/BossRangedSelfBuffAttackComponent.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossRangedHotSelfBuffAttackComponent;
using BossSkills::BossRangedSelfBuffAttackComponent;

class RangedSelfBuffTest : public BossSkillTestFixture {
protected:
    template <class T>
    T* Make(const char* asset, int id, Bosses::BossController controller = Bosses::BossController::Player) {
        auto skill = LoadSkill<T>(asset, "boss/archer", id);
        // The raw pointer is taken before the skill is moved into the boss's list. It is valid as
        // long as the boss lives, so a test must not use it after destroying the boss.
        T* s = skill.get();
        boss = TestSupport::MakeTestBoss({.Controller = controller}, List(std::move(skill)));
        return s;
    }
    float Power() const { return boss->AttributeComponent.AttackPower->CurrentValue; }
    TestSupport::TestBoss* boss = nullptr;
};

// The apply event falls between 0.2 and 0.6 s: a cancel after 20 frames comes too early for the
// buff, one after 60 leaves it on. The cooldown of 14 is there right after Cast(), so even the
// early cancel has paid it.
TEST_F(RangedSelfBuffTest, TheBuffGoesOnAtTheApplyEventAndNotWhenCancelledBefore) {
    struct Case {
        const char* name;
        int cancelAfterFrames;  // 0: not cancelled
        bool buffed;
    } cases[] = {
        {"a whole cast", 0, true},
        {"cancelled before the apply event", 20, false},
        {"cancelled after the apply event", 60, true},
    };
    for (const auto& c : cases) {
        auto* s = Make<BossRangedSelfBuffAttackComponent>("BossRangedSelfBuffAttack", 330);
        EXPECT_EQ(s->UniqueComponentTypeId(), 330);
        ASSERT_NE(boss->AttributeComponent.AttackPower, nullptr);
        const float before = Power();
        const auto facing = boss->GetTransform()->Rotation();
        s->Cast();
        EXPECT_FLOAT_EQ(s->CurrentCooldown(), 14.0f) << c.name;
        if (c.cancelAfterFrames > 0) {
            Step(c.cancelAfterFrames, 0.01f);
            s->CancelCast();
        }
        Step(150, 0.01f);
        EXPECT_FALSE(boss->SkillCasterComponent.Casting) << c.name;
        EXPECT_EQ(Power() > before, c.buffed) << c.name;
        EXPECT_EQ(boss->GetTransform()->Rotation().w, facing.w) << c.name << ": the boss keeps its facing";
        Platform::Object::Destroy(boss->GetGameObject());
        Step(1, 0.01f);
    }
}

TEST_F(RangedSelfBuffTest, AnAIBossWithoutATargetSpendsNothingAndTheHealingKindHealsAfterItsBuff) {
    auto* s = Make<BossRangedHotSelfBuffAttackComponent>("BossRangedHotSelfBuffAttack", 420, Bosses::BossController::AI);
    EXPECT_EQ(s->UniqueComponentTypeId(), 420);
    ASSERT_NE(LastPreCaster(), nullptr);
    // The pre-caster refuses to start, so the cast ends there: no cooldown, and the skill stays
    // available for the second attempt.
    LastPreCaster()->StartAnswer = false;
    s->Cast();
    Step(150, 0.01f);
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 0.0f);
    EXPECT_TRUE(s->IsAvailable());

    LastPreCaster()->StartAnswer = true;
    boss->AddFlag(EntityContraint::CanBeHealed);
    // Health is set to a known value before the cast, so a rise above 500 has to come from the
    // healing.
    boss->AliveComponent.Health.CurrentValue = 500.0f;
    s->Cast();
    LastPreCaster()->Complete();
    Step(300, 0.01f);
    EXPECT_GT(s->CurrentCooldown(), 0.0f);
    EXPECT_GT(boss->AliveComponent.Health.CurrentValue, 500.0f) << "healed over time";
}

}  // namespace
}  // namespace BossTests
