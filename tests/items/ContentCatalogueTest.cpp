/*
 * Opens the asset bundle scriptableobjects/essential, loads five catalogues from it and points the
 * shared aliases at them, so the rules under test read the authored content. The fixture does this
 * before each test, and the authored holder is loaded last. The first test then builds a boss for
 * nine pairs of race and class, dresses it from the catalogue and checks skills, level and
 * attribute totals. The other two check the id ranges of skills, the starting potion, and the
 * names and fragments of minerals. A failure here can come from edited content as well as from
 * code.
 */
#include <gtest/gtest.h>

#include "game/CompositionRoot.h"
#include "items/EquipmentSetAsset.h"
#include "net/records/inventory/Item.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/formulas/ValuesUtil.h"
#include "items/minerals/AlloyUtil.h"
#include "items/minerals/CraftingUtil.h"
#include "ItemsWorld.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"

namespace ItemsTests {
namespace {

// The game's own catalogues in content/ load and make a coherent boss of every race and class.
class ContentCatalogueTest : public ItemsFixture {
protected:
    void SetUp() override {
        Corvane::Game::CompositionRoot::Install();  // the holder's authored slots
        ItemsFixture::SetUp();
        Platform::AssetLoader::ResetContentRoot();
        auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
        ASSERT_NE(essential, nullptr);
        // Takes the asset type from the field's smart pointer, so a field and its load can't
        // disagree. gtest's ASSERT needs a function returning void and leaves just the lambda, so
        // a failed load keeps the field's earlier value and SetUp goes on.
        auto load = [&](auto& field, const char* name) {
            using T = typename std::decay_t<decltype(field)>::element_type;
            auto result = essential->LoadAsset<T>(name);
            ASSERT_TRUE(static_cast<bool>(result)) << result.Error;
            field = result.Asset;
        };
        load(unit, "UnitConfiguration");
        load(playerAndBoss, "PlayerAndBossConfiguration");
        load(skills, "SkillCollection");
        load(alloys, "AlloyConfiguration");
        load(items, "ItemCollection");
        // The aliases are set after the loads because load() replaces the pointers in these
        // fields; set earlier, they would be given the pointers the fields held before.
        Corvane::Util::Alias::Set<Corvane::Configuration::UnitConfigurationAsset>(unit);
        Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(playerAndBoss);
        Corvane::Util::Alias::Set<SkillCollectionAsset>(skills);
        Corvane::Util::Alias::Set<AlloyConfigurationAsset>(alloys);
        Corvane::Util::Alias::Set<ItemCollectionAsset>(items);
        ASSERT_TRUE(holder->LoadAuthored("holder"));
        // The tests of names fill {0} with the piece's name and {1} of this first format with its
        // set's name, so "Helm" of the set "Dread" reads "Dread Helm".
        texts->Data["FormatIemCoreNameKey"] = "{1} {0}";
        texts->Data["FormatIemAlloyNameKey"] = "{3}{2}{4} {0} {1}";
    }
};

TEST_F(ContentCatalogueTest, EveryRaceAndClassGetsSkillsEquipmentAndTotals) {
    ASSERT_EQ(playerAndBoss->ExperienceLevels.size(), 180u);
    EXPECT_EQ(unit->AttributeValues.Count(), 16);
    EXPECT_GE(Minerals().size(), 6u);
    // Guards the dereference on the next line.
    ASSERT_NE(holder->Get<Slots::AllEquipmentSets>(), nullptr);
    EXPECT_EQ(holder->Get<Slots::AllEquipmentSets>()->size(), 2u);
    for (UnitRace race : {UnitRace::Dragon, UnitRace::Skeleton, UnitRace::Squid}) {
        for (UnitClassNew unitClass : {UnitClassNew::Warrior, UnitClassNew::Archer, UnitClassNew::Mage}) {
            BossInformation boss;
            boss.Id = 1;
            // The unit type is in place before InitializeBoss runs, and the spec stays None: a new
            // boss has not chosen one.
            boss.UnitType = UnitType{UnitController::Player, race, unitClass, UnitSpec::None, UnitSpecial::None};
            boss.InitializeBoss();
            const std::string name = boss.UnitType.ToString();
            EXPECT_EQ(boss.UnlockedActiveSkills.size(), 1u) << name;
            EXPECT_EQ(boss.BasicAttacks.size(), 1u) << name;

            // A copy with the default spec filled in, for instance Spec1 for a dragon mage. Both
            // the catalogue search and the model check below use it, while the boss itself keeps
            // None.
            UnitType wearer = boss.UnitType;
            wearer.Spec = EquipmentUtil::GetDefaultUnitSpec(wearer);
            const auto pieces = items->EquipmentByTierByUnitType(wearer, EquipmentTier::One, EquipmentSource::Campaign, 0, false);
            std::vector<InventoryItem> worn;
            bool hasWeapon = false;
            for (const EquipmentConfig* piece : pieces) {
                // The search can return weapons of several specs. The boss takes those whose spec
                // equals the wearer's, and at least one must exist.
                if (piece->Slot == EquipmentSlot::Weapon) {
                    if (piece->Type.Spec != wearer.Spec) continue;
                    hasWeapon = true;
                }
                // Each piece goes through the conversion used for item records, with two minerals,
                // so its name and effects are built by the same code.
                POCO::Item record;
                record.Id = piece->Id;
                record.Minerals = std::vector<int>{1, 9};
                worn.push_back(items->GetInventoryItemFromItem(record));
                EXPECT_FALSE(worn.back().Name.empty()) << name << " piece " << piece->Id;
            }
            EXPECT_TRUE(hasWeapon) << name;
            // Equipment and experience come before SetAllAttributeValues, so the totals checked
            // below are worked out with both in place.
            boss.Equipments.SetEquipments(&worn, 1, boss.Id, false);
            boss.InitializeExperiences(ValuesUtil::GetTotalExperience(12));
            boss.SetAllAttributeValues();
            EXPECT_EQ(boss.ExperienceLevel(), 12) << name;
            EXPECT_GT(boss.AttributeTotal(AttributeIndex::Health), 0.0f) << name;
            EXPECT_GT(boss.AttributeTotal(AttributeIndex::AttackPower), 0.0f) << name;
            EXPECT_GT(boss.TotalItemLevel(), 0) << name;
            // Every worn visible piece has a model for the wearer's unit type.
            for (const auto& item : worn) {
                // Pieces in slots that aren't visible need no model and are skipped. The key is
                // the wearer with its spec, not the boss's type with None.
                if (!EquipmentConfig::IsVisibleSlot(item.Equipment->Slot)) continue;
                EXPECT_TRUE(item.Equipment->Prefabs.ContainsKey(wearer)) << name << " piece " << item.Equipment->Id;
            }
        }
    }
}

// Ids tell skills apart where only an id travels (equip-bar drops, the tree's nodes): active skills
// from 1 to 999, passive skills from 1000. A new boss's starting potion is an item of the catalogue.
TEST_F(ContentCatalogueTest, ActiveSkillIdsLieBelow1000AndPassivesFrom1000) {
    // An empty list would let the loop below pass without checking anything; the passive list gets
    // the same guard.
    ASSERT_FALSE(skills->ActiveSkillInfos.empty());
    for (const auto& active : skills->ActiveSkillInfos) {
        EXPECT_GE(active.Id, 1) << active.Name;
        EXPECT_LE(active.Id, 999) << active.Name;
    }
    ASSERT_FALSE(skills->PassiveSkillInfos.empty());
    for (const auto& passive : skills->PassiveSkillInfos) EXPECT_GE(passive.Id, 1000) << passive.Name;
    for (UnitClassNew unitClass : {UnitClassNew::Warrior, UnitClassNew::Archer, UnitClassNew::Mage}) {
        BossInformation boss;
        boss.UnitType = UnitType{UnitController::Player, UnitRace::Dragon, unitClass, UnitSpec::None, UnitSpecial::None};
        boss.InitializeBoss();
        // Stops before the index on the next line if no skill was unlocked.
        ASSERT_EQ(boss.UnlockedActiveSkills.size(), 1u);
        EXPECT_LE(boss.UnlockedActiveSkills[0]->Id, 999) << "the initial skill can be dropped on the bar";
    }
    ASSERT_NE(playerAndBoss->InitialPotion, 0);
    bool found = false;
    // Once found is true it stays true, and the short circuit spares the later comparisons.
    for (const auto& item : items->ItemList) found = found || item.Id == playerAndBoss->InitialPotion;
    EXPECT_TRUE(found) << "potion " << playerAndBoss->InitialPotion;
}

TEST_F(ContentCatalogueTest, AlloysOfTheSampleMineralsAreNamed) {
    // Supplies the text for the key the authored alloy configuration is expected to give this pair
    // of minerals.
    texts->Data["AlloyWarlord"] = "of the Warlord";
    const std::vector<int> ids = {1, 2};  // a tier-one ruby and granite
    const Alloy alloy = Alloy::AlloyFromIdList(&ids);
    EXPECT_EQ(AlloyUtil::GetAlloySulfix(&alloy), "of the Warlord");
    EXPECT_EQ(AlloyUtil::GetAlloyElement(&alloy), EquipmentElement::Regular);
    const Corvane::Minerals::MineralAsset* rune = nullptr;
    for (const auto& mineral : Minerals()) {
        // Keeps the first rune in the catalogue, so the test depends on no particular rune id.
        if (mineral.Type == Corvane::Minerals::MineralType::Rune && rune == nullptr) rune = &mineral;
    }
    ASSERT_NE(rune, nullptr);
    EXPECT_NE(CraftingUtil::GetMineralFragmentByMineralId(rune->Id), nullptr);
}

}  // namespace
}  // namespace ItemsTests
