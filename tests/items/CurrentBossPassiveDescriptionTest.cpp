#include <gtest/gtest.h>

#include "items/bosses/BossInformation.h"
#include "items/bosses/CurrentBossPassiveDescription.h"
#include "ItemsWorld.h"

namespace ItemsTests {
namespace {

using Corvane::Units::Items::CurrentBossPassiveDescription;

// The catalogue entry's own text reads the player's current boss: its attack power scales the values.
TEST_F(ItemsFixture, APassiveSkillsTextScalesItsValuesByTheCurrentBossesAttackPower) {
    texts->Data["ThornsDesc"] = "{0}{1}";
    texts->Data["BossSkillsMenuCurrentLevel"] = "Now";
    texts->Data["BossSkillsMenuNextLevel"] = "Next";
    Corvane::Units::PassiveSkillInfo thorns;
    thorns.Description = "ThornsDesc";
    thorns.MaxLevel = 3;
    Corvane::Units::PassiveSkillParameters parameter;
    parameter.Value = 10.0f;
    parameter.ValueAttribute = Corvane::Units::AttributeType::AttackPower;
    parameter.ScalingAttribute = Corvane::Units::AttributeType::AttackPower;
    parameter.MultiplierByRank = {1.0f};
    thorns.Params.push_back(parameter);

    // Without a boss the values stand as written: 10 now, 10 + 10 x 1 next.
    EXPECT_EQ(CurrentBossPassiveDescription::Describe(thorns, 1, 0), "Now\n[AFE800]10.0\n\nNext\n[81D5FF]20.0\n");
    // Attack power 100 multiplies by 1 + 1 / 1.01: 19.9 now, 39.8 next.
    BossInformation boss;
    boss.Attributes = {{AttributeIndex::Health, 50, 50}, {AttributeIndex::AttackPower, 100, 100}};
    context.Boss = &boss;
    EXPECT_EQ(CurrentBossPassiveDescription::Describe(thorns, 1, 0), "Now\n[AFE800]19.9\n\nNext\n[81D5FF]39.8\n");
    context.Boss = nullptr;
}

}  // namespace
}  // namespace ItemsTests
