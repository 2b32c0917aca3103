// Another player's boss joins the level as its owner built it: its kind with the specialisation of the weapon it
// wears (else its class's default, whatever its record says), its equipment, skills and experience.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "net/records/config/PassiveSkill.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/inventory/Item.h"
#include "player/model/BossForHireExtensionMethods.h"
#include "support/EngineFixture.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

using namespace Corvane;
using Players::BossForHireExtensionMethods;

// Turns a hired boss's record into a boss with GetHiredBossInformation and checks what arrives.
// The record names equipment and skills by id, so SetUp first publishes an item and a skill
// catalogue for the lookup, and TearDown withdraws them because they are global. The record says
// specialisation 3, the weapon 2 and the class default is 1, so the result shows which source was
// used.
class BossForHireExtensionMethodsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto items = std::make_shared<Units::Items::ItemCollectionAsset>();
        items->EquipmentList.resize(2);
        items->EquipmentList[0].Id = 701;
        items->EquipmentList[0].Slot = Units::Items::EquipmentSlot::Chest;
        items->EquipmentList[1].Id = 702;
        items->EquipmentList[1].Slot = Units::Items::EquipmentSlot::Weapon;
        // Only the weapon is given a specialisation here; the chest piece keeps whatever a new
        // entry has.
        items->EquipmentList[1].Type.Spec = Units::UnitSpec::Spec2;
        Util::Alias::Set<Units::Items::ItemCollectionAsset>(items);
        auto skills = std::make_shared<Units::SkillCollectionAsset>();
        // Skill 300 is a basic attack and 301 is not; both belong to the mage class of the record
        // below.
        for (const auto& [id, basic] : {std::pair{300, true}, std::pair{301, false}}) {
            Units::ActiveSkillInfo skill;
            skill.Id = id;
            skill.Class = Units::BossClass::Mage;
            skill.IsBasicAttack = basic;
            skills->ActiveSkillInfos.push_back(skill);
        }
        Util::Alias::Set<Units::SkillCollectionAsset>(skills);
    }
    void TearDown() override {
        Util::Alias::Set<Units::Items::ItemCollectionAsset>(nullptr);
        Util::Alias::Set<Units::SkillCollectionAsset>(nullptr);
        EngineFixture::TearDown();
    }

    // The id finds the piece in the catalogue, while the instance id tells this owner's copy from
    // others of the same kind.
    static std::shared_ptr<POCO::Item> Worn(int instanceId, int id) {
        auto item = std::make_shared<POCO::Item>();
        item->InstanceId = instanceId;
        item->Id = id;
        return item;
    }

    // A dragon mage whose record says specialisation 3.
    static POCO::BossForHire Record() {
        POCO::BossForHire hired;
        hired.PlayerId = std::string("owner");
        hired.BossId = 12;
        hired.BossName = std::string("Ember");
        hired.Experience = 5000;
        POCO::UnitType type;
        type.Controller = POCO::UnitController::Player;
        type.Race = POCO::UnitRace::Dragon;
        type.Class = POCO::UnitClassNew::Mage;
        type.Spec = POCO::UnitSpec::Spec3;
        // The record carries the unit type as text, so it is written with the records' own
        // formatter and not by hand.
        hired.UnitType = POCO::UnitTypeText::Format(type);
        hired.UnlockedActiveSkills.emplace(std::vector<std::int32_t>{301});
        // The list has to exist before anything can be pushed into it. The same goes for the
        // equipped items, which Record() leaves unset for each test to fill.
        hired.PassiveSkills.emplace();
        auto passive = std::make_shared<POCO::PassiveSkill>();
        passive->Id = 40;
        passive->Level = 3;
        hired.PassiveSkills->push_back(passive);
        return hired;
    }
};

TEST_F(BossForHireExtensionMethodsTest, TheAllyIsBuiltFromTheWholeRecord) {
    POCO::BossForHire record = Record();
    record.EquippedItems.emplace();
    record.EquippedItems->push_back(Worn(91, 701));
    record.EquippedItems->push_back(Worn(92, 702));
    const auto boss = BossForHireExtensionMethods::GetHiredBossInformation(record);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Id, 12);
    EXPECT_EQ(boss->Name, "Ember");
    EXPECT_EQ(boss->UnitType.Race, Units::UnitRace::Dragon);
    EXPECT_EQ(boss->UnitType.Class, Units::UnitClassNew::Mage);
    EXPECT_EQ(boss->UnitType.Spec, Units::UnitSpec::Spec2) << "the weapon's specialisation, not the record's";
    ASSERT_EQ(boss->Equipments.Equips.size(), 2u);
    // The equipment keeps the record's order, the chest piece before the weapon.
    EXPECT_EQ(boss->Equipments.Equips[0].InstanceId, 91);
    EXPECT_EQ(boss->Equipments.Equips[1].InstanceId, 92);
    EXPECT_EQ(boss->TotalExperience(), 5000);
    // The unlocked id 301 has become a skill from the catalogue, and a failed lookup would leave
    // null here.
    ASSERT_EQ(boss->UnlockedActiveSkills.size(), 1u);
    ASSERT_NE(boss->UnlockedActiveSkills[0], nullptr);
    EXPECT_EQ(boss->UnlockedActiveSkills[0]->Id, 301);
    // The record never mentions 300: the basic attack comes from the skill catalogue and not from
    // the unlocked list.
    ASSERT_FALSE(boss->BasicAttacks.empty());
    EXPECT_EQ(boss->BasicAttacks[0]->Id, 300);
}

TEST_F(BossForHireExtensionMethodsTest, WithoutAWeaponTheAllyTakesItsClassesDefaultSpecialisation) {
    POCO::BossForHire record = Record();
    record.EquippedItems.emplace();
    // A chest piece is worn but is no weapon, so it must not decide the specialisation. The result
    // is 1, neither the record's 3 nor the 2 of the weapon that stays in the catalogue.
    record.EquippedItems->push_back(Worn(91, 701));
    const auto boss = BossForHireExtensionMethods::GetHiredBossInformation(record);
    EXPECT_EQ(boss->UnitType.Spec, Units::UnitSpec::Spec1) << "a dragon mage's default";
}

}  // namespace
