/*
 * Checks how a hired boss's attribute totals are put together from base tables, level, passive
 * skills and worn equipment. The fixture writes small tables with round numbers, and each test
 * changes one source and compares the total with a sum done by hand. Totals are read after
 * SetAllAttributeValues, except in the experience test, where InitializeExperiences alone must
 * bring the base up to date.
 */
#include <gtest/gtest.h>

#include "items/bosses/HiredBossInformation.h"
#include "items/config/BaseAttributes.h"
#include "items/formulas/ValuesUtil.h"
#include "ItemsWorld.h"
#include "platform/log/LogSink.h"

namespace ItemsTests {
namespace {

using Corvane::Minerals::MineralType;

class HiredBossInformationTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        LinearExperienceTable(130);
        unit->WarriorBaseAttributes = {{AttributeIndex::AttackPower, 0, 100}, {AttributeIndex::Health, 0, 500}};
        unit->WarriorLevelAttributes = {{AttributeIndex::AttackPower, 0, 10}, {AttributeIndex::Health, 0, 50}};
        unit->EvilBossBaseAttributes = {{AttributeIndex::AttackPower, 0, 7}};
        unit->WarriorBaseSpeed = 3.5f;
        // Room for eight pieces up front, because an inventory item keeps a pointer into this list
        // and a growing vector would move its elements.
        items->EquipmentList.reserve(8);
    }
    // The attributes have to be initialized before totals are asked for. The special type is left
    // open so that the evil boss case differs from a plain warrior in that alone.
    HiredBossInformation Warrior(UnitSpecial special = UnitSpecial::None) {
        HiredBossInformation boss;
        boss.UnitType = UnitType{UnitController::Player, UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec3, special};
        Corvane::Configuration::BaseAttributes::InitializeAttributes(boss.Attributes, true);
        return boss;
    }
};

TEST_F(HiredBossInformationTest, ExperienceGivesTheSameLevelAsAPlayersBoss) {
    HiredBossInformation hired = Warrior();
    // In the fixture's table 10000 lies between 9100 and 10500, the band of row 14, so the level
    // is neither the first nor the last of the 130.
    hired.InitializeExperiences(10000);
    BossInformation own;
    own.InitializeExperiences(10000);
    EXPECT_EQ(hired.ExperienceLevel(), own.ExperienceLevel());
    EXPECT_EQ(hired.Experience(), own.Experience());
    EXPECT_EQ(hired.TotalExperience(), 10000);
    // The base follows the level reached.
    EXPECT_FLOAT_EQ(hired.AttributeTotal(AttributeIndex::AttackPower), 100.0f + 10.0f * (hired.ExperienceLevel() - 1));
}

TEST_F(HiredBossInformationTest, OnlyAttributeEffectPassivesCount) {
    PassiveSkillInfo raise;
    raise.Id = 1;
    raise.Trigger = PassiveSkillTrigger::Constant;
    raise.Action = PassiveSkillAction::IncreaseAttribute;
    raise.Params = {PassiveSkillParameters{20.0f, AttributeType::Health, 0.0f, {1.0f}, AttributeType::None, ""}};
    // A copy that differs only in id and action, so the change from 500 to 520 can come from
    // nothing but the kind of action.
    PassiveSkillInfo effect = raise;
    effect.Id = 2;
    effect.Action = PassiveSkillAction::AttributeEffect;
    skills->PassiveSkillInfos = {raise, effect};
    HiredBossInformation hired = Warrior();
    const std::vector<int> ids = {1};
    const std::vector<int> levels = {1};
    hired.SetSkills(nullptr, &ids, &levels, nullptr, nullptr);
    hired.SetAllAttributeValues();
    EXPECT_FLOAT_EQ(hired.AttributeTotal(AttributeIndex::Health), 500.0f);
    const std::vector<int> effectIds = {2};
    hired.SetSkills(nullptr, &effectIds, &levels, nullptr, nullptr);
    hired.SetAllAttributeValues();
    EXPECT_FLOAT_EQ(hired.AttributeTotal(AttributeIndex::Health), 520.0f);
}

TEST_F(HiredBossInformationTest, EquipmentComesFromDefinitionsAndTheAlloysEnhancement) {
    // Counts each point of attack power twice. With the fixture's usual factor of 1 the total
    // would be 100 + 5 + 4.5 = 109.5 instead of 119.
    unit->AttributeValues.SetItem(AttributeIndex::AttackPower, 2.0f);
    AddMineral(1, MineralType::DPS, EquipmentTier::One, 4, 0.0f, {{AttributeIndex::AttackPower, 3.0f}});
    AddMineral(2, MineralType::Enhancer, EquipmentTier::One, 0, 0.5f);
    EquipmentConfig sword;
    sword.Id = 10;
    sword.Slot = EquipmentSlot::Weapon;
    sword.BaseItemLevel = 5;
    sword.ConstantEffects = {{AttributeIndex::AttackPower, 1.0f}};
    items->EquipmentList.push_back(sword);
    InventoryItem item;
    item.Equipment = &items->EquipmentList[0];
    const std::vector<int> ids = {1, 2};
    item.Alloy = Alloy::AlloyFromIdList(&ids);
    HiredBossInformation hired = Warrior();
    const std::vector<InventoryItem> worn = {item};
    hired.Equipments.SetEquipments(&worn, 1, 5, false);
    hired.SetAllAttributeValues();
    // The definition 2 x 5 x 1, the mineral 1.5 x 3 x 2.
    EXPECT_FLOAT_EQ(hired.AttributeTotal(AttributeIndex::AttackPower), 100.0f + 10.0f + 9.0f);
}

TEST_F(HiredBossInformationTest, EvilBossBaseButClassSpeedAndAWrongControllerOnlyLogs) {
    HiredBossInformation evil = Warrior(UnitSpecial::EvilBoss);
    // The evil boss table gives 7 where the warrior's gives 100, so the total shows which one was
    // read, while the speed is still the warrior's.
    evil.SetAllAttributeValues();
    EXPECT_FLOAT_EQ(evil.AttributeTotal(AttributeIndex::AttackPower), 7.0f);
    EXPECT_EQ(evil.GetBaseSpeed(), 3.5f);
    HiredBossInformation ai = Warrior();
    ai.UnitType.Controller = UnitController::AI;
    // Emptied first, so the message found below must come from this call.
    Platform::LogSink::Clear();
    ai.SetAllAttributeValues();
    EXPECT_TRUE(Platform::LogSink::Contains("Controller is not player. Unit Type must be wrong."));
    EXPECT_EQ(ai.AttributeTotal(AttributeIndex::AttackPower), 0.0f);
}

}  // namespace
}  // namespace ItemsTests
