#include <gtest/gtest.h>

#include "core/registry/LocalPrefsUtils.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/formulas/ValuesUtil.h"
#include "net/records/config/BossModel.h"
#include "ItemsWorld.h"

namespace ItemsTests {
namespace {

using Attributes::Attribute;
using Corvane::Minerals::MineralType;
using Corvane::Utils::LocalPrefsUtils;

class BossInformationTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        LinearExperienceTable(130);
        playerAndBoss->LevelCapByRank = {1000000, 2000000};
        unit->WarriorBaseAttributes = {{AttributeIndex::AttackPower, 0, 100}, {AttributeIndex::Health, 0, 500}};
        unit->WarriorLevelAttributes = {{AttributeIndex::AttackPower, 0, 10}, {AttributeIndex::Health, 0, 50}};
        unit->EvilBossBaseAttributes = {{AttributeIndex::AttackPower, 0, 7}};
        unit->EvilBossLevelAttributes = {{AttributeIndex::AttackPower, 0, 1}};
        unit->MinionBaseAttributes = {{AttributeIndex::AttackPower, 0, 3}};
        unit->MinionLevelAttributes = {{AttributeIndex::AttackPower, 0, 1}};
        items->EquipmentList.reserve(32);  // the tests keep references to the pieces they add
        unit->WarriorBaseSpeed = 3.5f;
        unit->MageBaseSpeed = 3.2f;
        unit->EvilBossBaseSpeed = 3.0f;
        for (int id = 1; id <= 6; ++id) {
            ActiveSkillInfo skill;
            skill.Id = id;
            skill.Class = BossClass::Warrior;
            skill.IsInitialSkill = id == 1;
            skill.IsBasicAttack = id == 6;
            skills->ActiveSkillInfos.push_back(skill);
        }
    }

    void MakeWarrior(BossInformation& boss, int id = 42) {
        boss.Id = id;
        boss.UnitType = UnitType{UnitController::Player, UnitRace::Skeleton, UnitClassNew::Warrior, UnitSpec::None, UnitSpecial::None};
    }

    EquipmentConfig& AddPiece(int id, EquipmentSlot slot, UnitSpec specialisation, std::vector<AttributeEffect> effects = {}) {
        EquipmentConfig piece;
        piece.Id = id;
        piece.Slot = slot;
        piece.BaseItemLevel = 1;
        piece.ConstantEffects = std::move(effects);
        piece.Type = UnitType{UnitController::Player, UnitRace::AnyPlayableRace, UnitClassNew::AnyClass, specialisation, UnitSpecial::None};
        items->EquipmentList.push_back(piece);
        return items->EquipmentList.back();
    }
};

TEST_F(BossInformationTest, SkillPointsGrowWithTheLevelInsideARank) {
    BossInformation boss;
    MakeWarrior(boss);
    boss.InitializeBoss();
    ASSERT_EQ(boss.UnlockedActiveSkills.size(), 1u);  // the initial skill, which counts as used
    EXPECT_EQ(boss.SkillPoints(), 2);
    boss.InitializeExperiences(ValuesUtil::GetTotalExperience(60));
    EXPECT_EQ(boss.ExperienceLevel(), 60);
    EXPECT_EQ(boss.SkillPoints(), 61);
    boss.InitializeExperiences(ValuesUtil::GetTotalExperience(61) - ValuesUtil::GetTotalExperience(60));
    EXPECT_EQ(boss.ExperienceLevel(), 61);
    EXPECT_EQ(boss.SkillPoints(), 2);
    EXPECT_EQ(boss.BasicAttacks.size(), 1u);
}

TEST_F(BossInformationTest, StagesScaleAndClampedLevel) {
    struct Case {
        int level;
        int stages;
        float scale;
        int clamped;
    };
    const Case cases[] = {{1, 1, 1.0f, 1}, {14, 1, 1.26f, 14}, {15, 2, 1.28f, 15}, {26, 2, 1.5f, 26}, {29, 2, 1.56f, 29},
                          {30, 3, 1.58f, 30}, {51, 3, 2.0f, 51}, {60, 3, 2.0f, 60}, {61, 3, 1.0f, 1}, {75, 3, 1.28f, 15}};
    for (const auto& c : cases) {
        BossInformation boss;
        boss.InitializeExperiences(ValuesUtil::GetTotalExperience(c.level));
        ASSERT_EQ(boss.ExperienceLevel(), c.level);
        EXPECT_EQ(boss.NumberOfStages(), c.stages) << "level " << c.level;
        EXPECT_FLOAT_EQ(boss.Scale(), c.scale) << "level " << c.level;
        EXPECT_EQ(boss.ClampedExperienceLevel(), c.clamped) << "level " << c.level;
    }
}

TEST_F(BossInformationTest, ExperienceTurnsIntoLevelsAndRaisesItsEvents) {
    BossInformation boss;
    EXPECT_EQ(boss.TotalExperience(), 0);
    boss.InitializeExperiences(100);
    EXPECT_EQ(boss.ExperienceLevel(), 2);
    EXPECT_EQ(boss.Experience(), 0);

    BossInformation other;
    other.InitializeExperiences(300 + 40);
    EXPECT_EQ(other.ExperienceLevel(), 3);
    EXPECT_EQ(other.TotalExperience(), 100 + 200 + 40);

    std::vector<int> levels;
    std::vector<int> experiences;
    auto onLevel = [&](int level) { levels.push_back(level); };
    auto onExperience = [&](int experience) { experiences.push_back(experience); };
    other.ExperienceLevelChange.Register(&onLevel);
    other.ExperienceChange.Register(&onExperience);
    other.SetExperience(300 + 10);  // in-level experience past level 3's 300
    EXPECT_EQ(other.ExperienceLevel(), 4);
    EXPECT_EQ(levels, std::vector<int>{4});
    EXPECT_EQ(experiences, std::vector<int>{10});
    EXPECT_EQ(context.LevelUps, 1);
    EXPECT_EQ(context.Achievements, 1);
    other.ExperienceLevelChange.Unregister(&onLevel);
    other.ResetBarEventRegistrations();
}

TEST_F(BossInformationTest, RankUpIsOfferedAtTheCapOfTheBossesOwnRank) {
    // Rank 0 caps at 300 accumulated (level 3), rank 1 at 600 (level 4).
    playerAndBoss->LevelCapByRank = {300, 600};
    BossInformation current;
    current.Rank = 0;
    context.Boss = &current;
    BossInformation ranked;
    ranked.Rank = 1;
    ranked.SetExperienceLevel(3);
    EXPECT_FALSE(ranked.DisplayRankUp);  // level 3 is the cap of the current boss's rank, not of this one's
    ranked.SetExperienceLevel(4);
    EXPECT_TRUE(ranked.DisplayRankUp);
    current.SetExperienceLevel(3);
    EXPECT_TRUE(current.DisplayRankUp);
}

TEST_F(BossInformationTest, BaseAttributesBySpecialAndLevel) {
    BossInformation boss;
    MakeWarrior(boss);
    boss.InitializeBoss();
    boss.InitializeExperiences(ValuesUtil::GetTotalExperience(5));
    boss.SetAllAttributeValues();
    EXPECT_EQ(boss.AttributeTotal(AttributeIndex::AttackPower), 100.0f + 4 * 10.0f);
    EXPECT_EQ(boss.AttributeTotal(AttributeIndex::Health), 500.0f + 4 * 50.0f);
    EXPECT_EQ(boss.AttributeTotal(AttributeIndex::Speed), -1.0f);  // not in the configured list: the base stays -1
    EXPECT_EQ(boss.GetBaseSpeed(), 3.5f);

    boss.UnitType.Special = UnitSpecial::EvilBoss;
    boss.SetAllAttributeValues();
    EXPECT_EQ(boss.AttributeTotal(AttributeIndex::AttackPower), 7.0f);  // level 1 whatever the boss's level
    EXPECT_EQ(boss.GetBaseSpeed(), 3.0f);
    boss.UnitType.Special = UnitSpecial::MinionBasic;
    boss.SetAllAttributeValues();
    EXPECT_EQ(boss.AttributeTotal(AttributeIndex::AttackPower), 3.0f);

    // A boss the player does not control is not computed.
    boss.UnitType.Controller = UnitController::AI;
    boss.UnitType.Special = UnitSpecial::None;
    boss.SetAllAttributeValues();
    EXPECT_EQ(boss.AttributeTotal(AttributeIndex::AttackPower), 3.0f);
}

TEST_F(BossInformationTest, GuildPercentagesApplyToBaseEquipmentAndPassiveTogether) {
    unit->WarriorLevelAttributes.clear();
    const EquipmentConfig& sword = AddPiece(100, EquipmentSlot::Weapon, UnitSpec::Spec1, {{AttributeIndex::AttackPower, 50.0f}});
    GuildSkillInfo guildSkill;
    guildSkill.Id = 9;
    guildSkill.Tier = 1;
    guildSkill.ScalingAttribute = AttributeType::AttackPower;
    guildSkill.Multiplier = 10.0f;
    skills->GuildSkillInfos.push_back(guildSkill);
    context.GuildLevel = 1;

    BossInformation boss;
    MakeWarrior(boss);
    boss.InitializeBoss();
    boss.Equipments.CreateItem(1, &sword, std::nullopt, 0, 1000);
    const std::vector<int> guildSkills = {9};
    boss.SetUnlockedGuildSkills(&guildSkills);
    boss.SetAllAttributeValues();
    EXPECT_FLOAT_EQ(boss.AttributeTotal(AttributeIndex::AttackPower), 165.0f);
    context.GuildLevel = 0;  // the skill's tier is above the player's guild level
    boss.SetAllAttributeValues();
    EXPECT_FLOAT_EQ(boss.AttributeTotal(AttributeIndex::AttackPower), 150.0f);
}

TEST_F(BossInformationTest, PowerUpsApplyOnlyWithALevelListAndThenRaiseTheStatusChange) {
    BossInformation boss;
    MakeWarrior(boss);
    boss.InitializeBoss();
    int changes = 0;
    auto onChange = [&]() { ++changes; };
    boss.OnStatusChange.Register(&onChange);
    boss.SetAllAttributeValues();
    EXPECT_EQ(changes, 0);
    context.PowerUps = std::vector<SelectedPowerUp>{};
    boss.SetAllTotalAttributes();
    EXPECT_EQ(changes, 1);
    context.PowerUps = std::vector<SelectedPowerUp>{{LevelPowerUpKind::AttackPower, 0.5f}, {LevelPowerUpKind::Loot, 3.0f}};
    boss.SetAllTotalAttributes();
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(boss.AttributeTotal(AttributeIndex::AttackPower), 150.0f);
    EXPECT_FLOAT_EQ(boss.AttributeTotal(AttributeIndex::Health), 500.0f);
    boss.OnStatusChange.Unregister(&onChange);
}

TEST_F(BossInformationTest, ConstantPassiveSkillsRaiseAndLowerTheirAttribute) {
    PassiveSkillInfo raise;
    raise.Id = 50;
    raise.Trigger = PassiveSkillTrigger::Constant;
    raise.Action = PassiveSkillAction::IncreaseAttribute;
    raise.Params = {PassiveSkillParameters{20.0f, AttributeType::Health, 0.0f, {2.0f}, AttributeType::None, ""}};
    PassiveSkillInfo both = raise;
    both.Id = 51;
    both.Action = PassiveSkillAction::IncreaseAndDecreaseAttributes;
    both.Params.push_back(PassiveSkillParameters{5.0f, AttributeType::AttackPower, 0.0f, {1.0f}, AttributeType::None, ""});
    PassiveSkillInfo onHit = raise;
    onHit.Id = 52;
    onHit.Trigger = PassiveSkillTrigger::OnHit;
    skills->PassiveSkillInfos = {raise, both, onHit};

    BossInformation boss;
    MakeWarrior(boss);
    boss.InitializeBoss();
    const std::vector<int> ids = {50, 51, 52};
    const std::vector<int> levels = {3, 1, 4};
    boss.SetUnlockedPassiveSkills(&ids, &levels);
    boss.SetAllAttributeValues();
    // 20 x max(1, 3 x 2) + 20 x max(1, 1 x 2) on health; 5 x max(1, 1 x 1) off attack power.
    EXPECT_FLOAT_EQ(boss.AttributeTotal(AttributeIndex::Health), 500.0f + 120.0f + 40.0f);
    EXPECT_FLOAT_EQ(boss.AttributeTotal(AttributeIndex::AttackPower), 100.0f - 5.0f);
    EXPECT_EQ(boss.UsedSkillPoints(), 1 + 3 + 1 + 4);
}

TEST_F(BossInformationTest, EquipChecksByRankAndLevel) {
    BossInformation boss;
    MakeWarrior(boss);
    boss.Rank = 1;
    boss.InitializeBoss();
    context.Boss = &boss;
    EquipmentConfig& piece = AddPiece(100, EquipmentSlot::Head, UnitSpec::AnySpec);
    InventoryItem item;
    item.Equipment = &piece;
    item.InstanceId = 5;

    piece.Rank = 0;
    piece.LevelRequirement = 50;
    EXPECT_TRUE(boss.CanEquipStoredItem(item));  // a lower rank fits whatever its requirement
    piece.Rank = 2;
    EXPECT_FALSE(boss.CanEquipStoredItem(item));
    ASSERT_EQ(context.Warnings.size(), 1u);
    EXPECT_EQ(context.Warnings.back(), "Boss rank is lower then requerid");
    texts->Data["WarningBossInfoItemRankTooHigh"] = "Rang zu niedrig";
    EXPECT_FALSE(boss.CanEquipStoredItem(item));
    EXPECT_EQ(context.Warnings.back(), "Rang zu niedrig");
    piece.Rank = 1;
    texts->Data["WarningBossInfoItemMinLevel"] = "Needs level {0}";
    EXPECT_FALSE(boss.CanEquipStoredItem(item));
    EXPECT_EQ(context.Warnings.back(), "Needs level 50");
    InventoryItem plain;
    texts->Data["WarningBossInfoItemNotEquipment"] = "Not equipment";
    EXPECT_FALSE(boss.CanEquipStoredItem(plain));
    EXPECT_EQ(context.Warnings.back(), "Not equipment");

    boss.EquipStoredItem(item, 1001, false);
    EXPECT_EQ(context.RemovedInstances, std::vector<int>{5});
    ASSERT_EQ(boss.Equipments.Equips.size(), 1u);
    EXPECT_EQ(boss.Equipments.Equips[0].Position, 1001);
    EXPECT_FALSE(boss.HasAnySkinEquipped());
}

TEST_F(BossInformationTest, DisplayListPrefersSkinsButKeepsAFittingWeapon) {
    const EquipmentConfig& helm = AddPiece(1, EquipmentSlot::Head, UnitSpec::AnySpec);
    const EquipmentConfig& helmSkin = AddPiece(2, EquipmentSlot::Head, UnitSpec::AnySpec);
    const EquipmentConfig& axe = AddPiece(3, EquipmentSlot::Weapon, UnitSpec::Spec2);
    const EquipmentConfig& orbSkin = AddPiece(4, EquipmentSlot::Weapon, UnitSpec::Spec3);
    const EquipmentConfig& ring = AddPiece(5, EquipmentSlot::AnyFinger, UnitSpec::AnySpec);
    BossInformation boss;
    MakeWarrior(boss);
    boss.InitializeBoss();
    boss.Equipments.CreateItem(1, &helm, std::nullopt, 0, 0);
    boss.Equipments.CreateItem(3, &axe, std::nullopt, 0, 0);
    boss.Equipments.CreateItem(5, &ring, std::nullopt, 0, 0);
    boss.SkinEquipments.CreateItem(2, &helmSkin, std::nullopt, 0, 0);
    boss.SkinEquipments.CreateItem(4, &orbSkin, std::nullopt, 0, 0);

    auto ids = [](const std::vector<InventoryItem>& list) {
        std::vector<int> out;
        for (const auto& item : list) out.push_back(item.Equipment->Id);
        return out;
    };
    EXPECT_EQ(ids(boss.GetModelEquipsToDisplay(true)), (std::vector<int>{2, 3, 5}));  // the specialisation-3 skin does not fit the specialisation-2 axe
    EXPECT_EQ(ids(boss.GetUIEquipsToDisplay(true)), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(ids(boss.GetModelEquipsToDisplay(false)), (std::vector<int>{1, 3, 5}));
}

TEST_F(BossInformationTest, StoredSkillSlotsBeyondTheBarAreForgotten) {
    BossInformation boss;
    MakeWarrior(boss, 7);
    LocalPrefsUtils::SetSkill(2, 7, 1);
    LocalPrefsUtils::SetSkill(3, 7, 6);
    LocalPrefsUtils::SetSkill(4, 7, 4);  // the bar's maximum: one past its last slot
    const std::vector<int> unlocked = {2, 3, 4, 5};
    boss.SetUnlockedActiveSkills(&unlocked, true);
    boss.SetEquippedActiveSkills();
    ASSERT_EQ(boss.UnlockedActiveSkills.size(), 5u);
    ASSERT_EQ(boss.EquippedActiveSkills.size(), 4u);
    EXPECT_EQ(boss.EquippedActiveSkills[0]->Id, 1);  // the initial skill's slot 0 was stored for it
    EXPECT_EQ(boss.EquippedActiveSkills[1]->Id, 2);
    EXPECT_EQ(boss.EquippedActiveSkills[2], nullptr);
    EXPECT_EQ(boss.EquippedActiveSkills[3], nullptr);
    EXPECT_FALSE(LocalPrefsUtils::HasSkill(3, 7));
    EXPECT_FALSE(LocalPrefsUtils::HasSkill(4, 7)) << "a slot equal to the maximum is not a slot";
}

TEST_F(BossInformationTest, BossFromARecordWithEquipmentShowsItsTotals) {
    unit->AttributeValues.SetItem(AttributeIndex::Health, 10.0f);
    AddMineral(1, MineralType::DPS, EquipmentTier::One, 4, 0.0f, {{AttributeIndex::AttackPower, 2.0f}});
    AddMineral(2, MineralType::Enhancer, EquipmentTier::One, 0, 0.5f);
    EquipmentConfig& chest = AddPiece(200, EquipmentSlot::Chest, UnitSpec::AnySpec, {{AttributeIndex::Health, 3.0f}});
    chest.BaseItemLevel = 5;
    chest.MineralSlots = 2;

    POCO::BossModel record;
    record.Id = 3;
    record.Name = std::string("Grimbone");
    record.Rank = 0;
    record.Experience = 300 + 50;  // level 3 and 50 into it
    auto item = std::make_shared<POCO::Item>();
    item->Id = 200;
    item->InstanceId = 900;
    item->Minerals = std::vector<int>{1, 2};
    record.EquippedItems = std::vector<std::shared_ptr<POCO::Item>>{item};

    // The player layer's conversion: copy the identity, build the equipment, then skills,
    // experience and attributes in this order.
    BossInformation boss;
    boss.Id = record.Id;
    boss.Name = record.Name.value_or("");
    boss.Rank = record.Rank;
    MakeWarrior(boss, record.Id);
    std::vector<InventoryItem> equipped;
    for (const auto& entry : *record.EquippedItems) equipped.push_back(items->GetInventoryItemFromItem(*entry));
    boss.Equipments.SetEquipments(&equipped, 0, boss.Id, false);
    boss.SetBasicAttacks();
    boss.SetUnlockedActiveSkills(nullptr, false);
    boss.SetEquippedActiveSkills();
    boss.SetUnlockedPassiveSkills(nullptr, nullptr);
    boss.InitializeExperiences(record.Experience);
    boss.SetUnlockedGuildSkills(nullptr);
    boss.SetAllAttributeValues();

    EXPECT_EQ(boss.ExperienceLevel(), 3);
    EXPECT_EQ(boss.Experience(), 50);
    // Health: base 500 + 2 x 50, the chest 3 x 5 (item level) x 10 (factor).
    EXPECT_FLOAT_EQ(boss.AttributeTotal(AttributeIndex::Health), 600.0f + 150.0f);
    // Attack power: base 100 + 2 x 10, the mineral 2 x 1.5 (enhancer).
    EXPECT_FLOAT_EQ(boss.AttributeTotal(AttributeIndex::AttackPower), 120.0f + 3.0f);
    // Item level: 5 plus ceil(1.5 x 4) = 6.
    EXPECT_EQ(boss.TotalItemLevel(), 11);
    EXPECT_EQ(boss.ToString(), "Name: Grimbone, Race: Skeleton, Class: Warrior");
}

}  // namespace
}  // namespace ItemsTests
