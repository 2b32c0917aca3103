/*
 * Checks the rules behind the class skill tree as direct calls, with no panel involved: first the
 * switch and reset prices, then the order, point requirements and heights of the tiers, then
 * equipping. The price and tier tests work on literal values. The equip tests share a fixture that
 * gives one boss three unlocked skills, and they compare the boss's bar with the slots stored in
 * the local prefs, since a drop has to change both.
 */
#include "screens/lair/ClassSkillRules.h"

#include <gtest/gtest.h>

#include "core/registry/LocalPrefsUtils.h"
#include "screens/lair/LairFixture.h"
#include "screens/lair/LairPrices.h"

namespace LairTests {
namespace {

using Lair::ClassSkillRules;
using Lair::ClassSkillTier;
using Utils::LocalPrefsUtils;

TEST(ClassSkillPricesTest, SwitchAndResetPricesFollowTheTreePositionAndThePoints) {
    struct Switch {
        int position;
        int tier;
        int price;
    };
    // The rows sit on both sides of nearly every tier border, so a border moved by one position
    // fails here. The price is the base plus the increment per tier: position 8 is tier 2, so 50 +
    // 2 x 25 = 100.
    const Switch switches[] = {{0, 0, 50}, {1, 1, 75}, {7, 1, 75}, {8, 2, 100}, {14, 2, 100},
                               {15, 3, 125}, {25, 3, 125}, {26, 4, 150}, {40, 4, 150}, {41, 5, 175}};
    for (const auto& row : switches) {
        EXPECT_EQ(ClassSkillRules::SwitchTier(row.position), row.tier) << "position " << row.position;
        EXPECT_EQ(ClassSkillRules::SwitchBasePrice(50, 25, row.position), row.price) << "position " << row.position;
    }
    // The reset base price is also charged once on top of the points: 10 x (1 + 5) = 60. The
    // multiplier is a signed percentage, so -20 turns 60 into 48.
    const int reset = ClassSkillRules::ResetBasePrice(10, 5);
    EXPECT_EQ(reset, 60);
    EXPECT_EQ(Lair::LairPrices::WithMultiplier(reset, -20.0f), 48);
    EXPECT_EQ(Lair::LairPrices::VipPoints(reset, 0.5f), 30);
}

TEST(ClassSkillTreeTest, TiersAreOrderedWithGapsSkippedAndTheBarRises) {
    // Authored out of order, with index 2 missing, a tier without points, index 1 repeated (the
    // first is kept) and one below 0 (left out).
    const std::vector<ClassSkillTier> authored = {
        {3, 0, 0, false}, {0, 2, 0, true}, {1, 4, 0, false}, {1, 9, 0, true}, {-1, 7, 0, true}};
    auto tiers = ClassSkillRules::OrderTiers(authored);
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tiers[0].TierMaxPoints, 2);
    EXPECT_EQ(tiers[1].TierMaxPoints, 4);
    EXPECT_EQ(tiers[2].TierMaxPoints, 0);
    // Each requirement is the sum of the points of the tiers before it, 2 and then 2 + 4 = 6, so
    // the tiers must be ordered before this call.
    ClassSkillRules::BakeRequirements(tiers);
    EXPECT_EQ(tiers[1].TierRequirement, 2);
    EXPECT_EQ(tiers[2].TierRequirement, 6);
    EXPECT_EQ(ClassSkillRules::LimitHeight(tiers, -100.0f), 100.0f + 145.0f + 185.0f);

    struct Row {
        int used;
        int height;
    };
    // Tier 0 runs from 100 to 245 over 2 points, tier 1 from 245 to 430 over 4, tier 2 has no
    // points: full at once, capped at the limit 430.
    const Row rows[] = {{0, 100}, {1, 172}, {2, 245}, {4, 338}, {6, 430}, {9, 430}};
    // Halves round to the even number: one point of tier 0 gives 100 + 72.5 = 172.5, shown as 172,
    // while two points of tier 1 give 245 + 92.5 = 337.5, shown as 338.
    for (const auto& row : rows) {
        EXPECT_EQ(ClassSkillRules::BackgroundHeight(tiers, -100.0f, row.used), row.height) << "used " << row.used;
    }
}

class EquipBarTest : public LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        for (int id : {1, 2, 3}) {
            Units::ActiveSkillInfo info;
            info.Id = id;
            skills->ActiveSkillInfos.push_back(info);
        }
        boss = Boss(8, "Rex");
        // Pointers into the vector are taken after the last push_back, because a growing vector
        // moves its elements and would leave earlier pointers dangling.
        for (auto& info : skills->ActiveSkillInfos) boss->UnlockedActiveSkills.push_back(&info);
    }
    const Units::ActiveSkillInfo* Skill(int id) { return &skills->ActiveSkillInfos[static_cast<std::size_t>(id - 1)]; }
    std::shared_ptr<BossInformation> boss;
};

TEST_F(EquipBarTest, DropsFillTheFirstEmptySlotOrSwapAndStoreTheirSlots) {
    boss->EquippedActiveSkills = {nullptr, Skill(2), nullptr};
    ASSERT_TRUE(ClassSkillRules::EquipSkill(*boss, Skill(1), 2));
    EXPECT_EQ(boss->EquippedActiveSkills[0], Skill(1)) << "the first empty slot, before the drop's";
    EXPECT_EQ(LocalPrefsUtils::GetSkillPosition(1, 8), 0);

    // Skill 2 already sits in slot 1, so the drop swaps it with slot 0's skill, and the stored
    // slots of both are rewritten.
    ASSERT_TRUE(ClassSkillRules::EquipSkill(*boss, Skill(2), 0));
    EXPECT_EQ(boss->EquippedActiveSkills[0], Skill(2));
    EXPECT_EQ(boss->EquippedActiveSkills[1], Skill(1));
    EXPECT_EQ(LocalPrefsUtils::GetSkillPosition(2, 8), 0);
    EXPECT_EQ(LocalPrefsUtils::GetSkillPosition(1, 8), 1);

    EXPECT_FALSE(ClassSkillRules::EquipSkill(*boss, Skill(3), 3)) << "slot index = unlocked count is locked";
    EXPECT_FALSE(ClassSkillRules::EquipSkill(*boss, Skill(2), 0)) << "already there";

    ClassSkillRules::UnequipSkill(*boss, 1);
    EXPECT_EQ(boss->EquippedActiveSkills[1], nullptr);
    EXPECT_FALSE(LocalPrefsUtils::HasSkill(1, 8));
    // Emptying a slot that is already empty, or an index beyond the bar, has to pass quietly.
    ClassSkillRules::UnequipSkill(*boss, 1);
    ClassSkillRules::UnequipSkill(*boss, 9);
}

TEST_F(EquipBarTest, SkillsTheBossHasNotUnlockedAreNotEquipped) {
    boss->UnlockedActiveSkills.pop_back();
    boss->EquippedActiveSkills = {nullptr, nullptr};
    EXPECT_FALSE(ClassSkillRules::EquipSkill(*boss, Skill(3), 0));
    EXPECT_FALSE(ClassSkillRules::EquipSkill(*boss, nullptr, 0));
    // Two skills are unlocked, so the bar stays at two places although 3 is passed.
    ClassSkillRules::PadEquipped(*boss, 3);
    EXPECT_EQ(boss->EquippedActiveSkills.size(), 2u);
}

}  // namespace
}  // namespace LairTests
