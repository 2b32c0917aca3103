#include <gtest/gtest.h>

#include <memory>

#include "support/MeleeUnitSpec.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevelFixture.h"
#include "units/core/passives/PassiveSkillUtil.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Passives;

class PassiveSkillNumbersTest : public TestSupport::UnitLevelFixture {
protected:
    void TearDown() override {
        PassiveSkillUtil::Setup(false);
        UnitLevelFixture::TearDown();
    }
};

TEST_F(PassiveSkillNumbersTest, ScaledParameters) {
    auto* unit = TestSupport::MakeMeleeUnit({.Name = "Boss", .AttackPower = 100});
    PassiveSkillParameters flat{10.0f, AttributeType::None, {1.0f, 0.5f}, AttributeType::None, {}};
    struct Case {
        const char* name;
        int level;
        int rank;
        float expected;
    } cases[] = {
        {"level 3, rank 1 (0.5): 10 x max(1, 1.5)", 3, 1, 15.0f},
        {"level 1, rank 1: the factor is at least 1", 1, 1, 10.0f},
        {"a rank outside the list counts as none", 5, 7, 10.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(PassiveSkillUtil::GetScaledParameterValue(flat, *unit, c.level, c.rank), c.expected) << c.name;
    PassiveSkillParameters byAttack = flat;
    byAttack.ScalingAttribute = AttributeType::AttackPower;
    EXPECT_NEAR(PassiveSkillUtil::GetScaledParameterValue(byAttack, *unit, 1, 0), 10.0f * (1.0f / 1.01f + 1.0f), 1e-4f);
    unit->Kind = EntityKind::MultiplayerUnit;
    EXPECT_FLOAT_EQ(PassiveSkillUtil::GetScaledParameterValue(flat, *unit, 3, 1), 10.0f) << "no rank factor for minions";
}

TEST_F(PassiveSkillNumbersTest, KindsAndHolders) {
    struct Case {
        PassiveSkillTrigger trigger;
        PassiveSkillAction action;
        PassiveSkillKind kind;
    } cases[] = {
        {PassiveSkillTrigger::Constant, PassiveSkillAction::RestoreHealth, PassiveSkillKind::None},
        {PassiveSkillTrigger::OnEnterArea, PassiveSkillAction::ApplyStun, PassiveSkillKind::EnemiesInArea},
        {PassiveSkillTrigger::OnHit, PassiveSkillAction::DecreaseAttribute, PassiveSkillKind::None},
        {PassiveSkillTrigger::OnHit, PassiveSkillAction::IncreaseAndDecreaseAttributes, PassiveSkillKind::None},
        {PassiveSkillTrigger::OnHit, PassiveSkillAction::ApplyDot, PassiveSkillKind::DoT},
        {PassiveSkillTrigger::OnTakeDamage, PassiveSkillAction::RemoveAttributeEffects, PassiveSkillKind::RemoveAttributeEffects},
        {PassiveSkillTrigger::OnHit, static_cast<PassiveSkillAction>(99), PassiveSkillKind::None},
    };
    for (const auto& c : cases) {
        PassiveSkillInfo info;
        info.Trigger = c.trigger;
        info.Action = c.action;
        EXPECT_EQ(PassiveSkillUtil::GetPassiveSkillKind(info), c.kind) << static_cast<int>(c.trigger) << "/" << static_cast<int>(c.action);
    }

    auto* unit = TestSupport::MakeMeleeUnit({.Name = "Boss", .Health = 200});
    auto info = std::make_shared<PassiveSkillInfo>();
    info->Trigger = PassiveSkillTrigger::OnTakeDamage;
    info->Action = PassiveSkillAction::RestoreHealth;
    info->Params = {{25.0f, AttributeType::None, {1.0f}, AttributeType::None, {}}, {30.0f, AttributeType::None, {1.0f}, AttributeType::None, {}}};
    const PassiveSkillInstance instance{info, 1, 0};
    const auto single = PassiveSkillUtil::RestoreHealthNumbers(*unit, instance);
    EXPECT_FLOAT_EQ(single.Chance, 0.25f);
    EXPECT_FLOAT_EQ(single.HealthToAdd, 30.0f);
    PassiveSkillUtil::Setup(true);
    const auto multi = PassiveSkillUtil::RestoreHealthNumbers(*unit, instance);
    EXPECT_FLOAT_EQ(multi.HealthToAdd, 60.0f) << "30 percent of the default health";
    PassiveSkillUtil::Setup(false);

    // The area radius is made non-negative on the holder, never in the shared catalogue record.
    info->Params[0].Value = -4.0f;
    const auto area = PassiveSkillUtil::EnemiesInAreaNumbers(instance);
    EXPECT_FLOAT_EQ(area.Radius, 4.0f);
    EXPECT_FLOAT_EQ(info->Params[0].Value, -4.0f);
    ASSERT_EQ(area.AttributeParameters.size(), 1u);
    EXPECT_FLOAT_EQ(area.AttributeParameters[0].Value, 30.0f);

    const PassiveSkillInstance empty{std::make_shared<PassiveSkillInfo>(), 1, 0};
    EXPECT_FLOAT_EQ(PassiveSkillUtil::SubtractCooldownNumbers(*unit, empty).SecondsToSubtract, 0.0f) << "a short record reads zeros";
}

}  // namespace
