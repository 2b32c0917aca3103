#include <gtest/gtest.h>

#include "core/registry/ScopedSlot.h"
#include "game/CompositionRoot.h"
#include "items/EquipmentSetAsset.h"
#include "items/catalogues/EquipedItemDictionary.h"
#include "items/catalogues/EquipmentSetBonusDictionary.h"
#include "items/catalogues/EquipmentSetByTierByUnitTypeDictionary.h"
#include "items/ItemLookup.h"
#include "items/equipment/ItemTextSource.h"
#include "net/records/inventory/Item.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/equipment/IEquipSlot.h"
#include "items/equipment/IInventoryPanelSlots.h"
#include "items/formulas/ValuesUtil.h"
#include "items/minerals/Alloy.h"
#include "FakeModelSource.h"
#include "ItemsWorld.h"
#include "platform/log/LogSink.h"

namespace ItemsTests {
namespace {

using Corvane::Minerals::MineralType;

// The level changes an equipment set fired, counted by its one subscriber.
int levelChanges = 0;
// A plain function, registered by its address, so the count lives in a variable outside the tests.
// Each test that reads the count sets it to 0 first, or it would start from what an earlier test
// left.
void CountLevelChange() { ++levelChanges; }

// Fixture of the equipment tests: fixed texts, an experience table and two minerals whose numbers
// recur in the expected values below.
class EquipmentTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        LinearExperienceTable(130);
        // Each key is its own text, so an expected tooltip shows which key the code looked up. A
        // key missing from this list has no text unless the test adds it.
        for (const char* key : {"EquipSlotHead", "EquipSlotChest", "EquipSlotHands", "EquipSlotLegs", "EquipSlotShoulders",
                                "EquipSlotWeapon", "BossInventoryAccessory", "CharacterStatsItemLevel", "BossInventoryRequiredLevel",
                                "BossInventoryMaterialSlots", "CharacterStatsNone", "CharacterStatsInvalid",
                                "CharacterStatsDefensePower", "CharacterStatsHealth", "CharacterStatsAttackPower"}) {
            texts->Data[key] = key;
        }
        texts->Data["FormatIemCoreNameKey"] = "{1} {0}";
        // The bars and brackets make every placeholder visible, even an empty one:
        // "<Helm||||Dread>" says that the second, third and fourth were blank.
        texts->Data["FormatIemAlloyNameKey"] = "<{0}|{1}|{2}|{3}|{4}>";
        texts->Data["HelmKey"] = "Helm";
        texts->Data["SetKey"] = "Dread";
        // Mineral 1 gives 10 item levels and 2 attack power. Mineral 4 is a Fire rune of tier two
        // that gives no flat levels but a factor of 0.5. Together on a piece of level 20 they add
        // 10 + 20 x 0.5 = 20. Changing these numbers changes the expected values in several tests.
        AddMineral(1, MineralType::DPS, EquipmentTier::One, 10, 0.0f, {{AttributeIndex::AttackPower, 2.0f}});
        AddMineral(4, MineralType::Rune, EquipmentTier::Two, 0, 0.5f, {}, EquipmentElement::Fire);
    }

    // Builds a tier-one piece that fits any playable race, class and spec, with no effects of its
    // own. Tests about fitting narrow Type.Spec afterwards. The id matters where a catalogue or a
    // trinket skill is searched by it. With mineralSlots at 0 the piece is named as a plain one,
    // whatever alloy is passed.
    EquipmentConfig Piece(int id, EquipmentSlot slot, int baseItemLevel, int mineralSlots = 0) {
        EquipmentConfig piece;
        piece.Id = id;
        piece.Slot = slot;
        piece.BaseItemLevel = baseItemLevel;
        piece.MineralSlots = mineralSlots;
        piece.ItemNameKey = "HelmKey";
        piece.SetNameKey = "SetKey";
        piece.Tier = EquipmentTier::One;
        piece.Type = UnitType{UnitController::Player, UnitRace::AnyPlayableRace, UnitClassNew::AnyClass, UnitSpec::AnySpec,
                              UnitSpecial::None};
        return piece;
    }
};

// A ring is given up when exactly four are worn; with three or five the answer is null.
TEST_F(EquipmentTest, TheWeakerTrinketOfAFullSetIsTheLowestLevelTheLaterOneOnATie) {
    struct Case {
        std::vector<int> Levels;  // base item levels of the worn trinkets, in wearing order
        int Given;                // index of the one given up; -1: none
    };
    const Case cases[] = {
        {{30, 10, 20, 10}, 3},  // a tie on the lowest: the later one
        {{5, 10, 20, 30}, 0},
        {{30, 20, 10}, -1},         // three worn: none
        {{30, 20, 10, 40, 50}, -1},  // five worn: none
    };
    for (const Case& c : cases) {
        std::vector<EquipmentConfig> pieces;
        // The vector is filled before any address is taken from it: a later push_back could move
        // the pieces and leave the worn items with dangling pointers.
        for (std::size_t i = 0; i < c.Levels.size(); ++i) pieces.push_back(Piece(100000 + static_cast<int>(i), EquipmentSlot::AnyFinger, c.Levels[i]));
        Equipments worn;
        // Instance ids start at 1, so the ring at index i has instance i + 1. In the first row the
        // levels 30, 10, 20, 10 tie at indexes 1 and 3, the later one wins, and instance 4 is
        // expected.
        for (std::size_t i = 0; i < pieces.size(); ++i) worn.CreateItem(static_cast<int>(i) + 1, &pieces[i], std::nullopt, 0, 1006 + static_cast<int>(i));
        const InventoryItem* given = worn.ItemByEquipmentSlot(EquipmentSlot::AnyFinger, true);
        if (c.Given < 0) {
            EXPECT_EQ(given, nullptr) << c.Levels.size() << " worn";
        } else {
            // The ASSERT keeps the next line from reading through null.
            ASSERT_NE(given, nullptr);
            EXPECT_EQ(given->InstanceId, c.Given + 1) << c.Levels.size() << " worn";
        }
    }
}

// The set's record lists follow its worn items through every change, each recomputation of the total
// fires the level change, and a removal by item recomputes once more: twice after a removal, once
// for an item that is not worn.
TEST_F(EquipmentTest, TheSetsRecordAndLevelChangeFollowItsItemsAndARemovalByItemFiresTwice) {
    const EquipmentConfig helm = Piece(100001, EquipmentSlot::Head, 10);
    const EquipmentConfig ring = Piece(100002, EquipmentSlot::AnyFinger, 20);
    const EquipmentConfig axe = Piece(100003, EquipmentSlot::Weapon, 30);
    Equipments worn;
    // Reset before the subscriber is registered, as the counter is shared by the tests of this
    // file.
    levelChanges = 0;
    worn.OnItemLevelChange.Register(&CountLevelChange);
    // A reference, so each expectation reads the current count and not the value at this point.
    const int& fired = levelChanges;
    // The arguments after the piece are instance id, alloy, upgrade level and position, as the
    // four lists checked below show.
    const std::vector<InventoryItem> given{EquipmentUtil::CraftedItem(&helm, 11, std::nullopt, 2, 1000),
                                           EquipmentUtil::CraftedItem(&ring, 12, std::nullopt, 0, 1006)};
    // Two items arrive but the total is worked out once, after the whole list, so the count is 1
    // and not 2.
    worn.SetEquipments(&given, 1, 7, false);
    EXPECT_EQ(fired, 1) << "given whole: one recomputation";
    EXPECT_EQ(worn.ItemIds(), (std::vector<int>{100001, 100002}));
    EXPECT_EQ(worn.ItemInstanceIds(), (std::vector<int>{11, 12}));
    EXPECT_EQ(worn.ItemUpgradeLevels(), (std::vector<int>{2, 0}));
    EXPECT_EQ(worn.ItemPositions(), (std::vector<int>{1000, 1006}));

    // A single item goes to the end of each list: its id, instance and position take the same
    // index, which is how the parallel lists describe one item.
    worn.CreateItem(13, &axe, std::nullopt, 1, 1002);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(worn.ItemIds(), (std::vector<int>{100001, 100002, 100003}));
    EXPECT_EQ(worn.ItemPositions(), (std::vector<int>{1000, 1006, 1002}));
    // The list of minerals keeps an entry for an item without minerals too, so its size matches
    // the other lists.
    ASSERT_TRUE(worn.ItemUsedMinerals().has_value());
    EXPECT_EQ(worn.ItemUsedMinerals()->size(), 3u);

    // ContainsItem goes by the object's identity, while RemoveItem below goes by the instance id.
    // That is why a copy isn't contained and yet can be used to remove the worn item.
    EXPECT_TRUE(worn.ContainsItem(worn.Equips[1])) << "the worn object itself";
    const InventoryItem copy = worn.Equips[1];
    EXPECT_FALSE(worn.ContainsItem(copy)) << "a copy is not the worn object";

    const int before = worn.TotalItemLevel();
    // The same piece under another instance id, which shows that an equal piece is not enough for
    // a match.
    InventoryItem stranger = copy;
    stranger.InstanceId = 99;
    EXPECT_FALSE(worn.RemoveItem(stranger));
    // The count goes from 2 to 3 although nothing was removed, and the total stays as it was.
    EXPECT_EQ(fired, 3) << "a miss recomputes once";
    EXPECT_EQ(worn.TotalItemLevel(), before);
    EXPECT_EQ(worn.Equips.size(), 3u);

    // The count goes from 3 to 5. The lists close the gap, so the axe moves from index 2 to index
    // 1 in the set and in its record.
    EXPECT_TRUE(worn.RemoveItem(copy)) << "the item of that instance";
    EXPECT_EQ(fired, 5) << "a removal recomputes twice";
    EXPECT_EQ(worn.ItemInstanceIds(), (std::vector<int>{11, 13}));
    EXPECT_EQ(worn.ItemPositions(), (std::vector<int>{1000, 1002}));
    ASSERT_EQ(worn.Equips.size(), 2u);
    EXPECT_EQ(worn.Equips[1].InstanceId, 13);

    // This overload takes an index, not an item, and recomputes once: 5 becomes 6. The helm at
    // index 0 goes and the axe moves to the front.
    worn.RemoveItem(0);
    EXPECT_EQ(fired, 6);
    EXPECT_EQ(worn.ItemIds(), (std::vector<int>{100003}));
    ASSERT_EQ(worn.Equips.size(), 1u);
    EXPECT_EQ(worn.Equips[0].InstanceId, 13);
    // With one item left, the total must equal that item's own level at upgrade 1, so nothing of
    // the removed pieces may remain in it.
    EXPECT_EQ(worn.TotalItemLevel(), EquipmentUtil::GetCraftedEquipmentItemLevel(&axe, nullptr, 1));
    worn.RemoveItem(5);
    EXPECT_EQ(worn.Equips.size(), 1u) << "an index out of range removes nothing";
    EXPECT_EQ(worn.ItemIds(), (std::vector<int>{100003}));
}

// Lists still absent when the first item is added are built from what is worn, then take the new one.
// A record without its item list empties the set, and the total goes with the items it counted
// (docs/status.md "Changed behaviours"); no level change is announced and no boss is refreshed.
TEST_F(EquipmentTest, AnAbsentItemListEmptiesTheSetAndItsTotalSilently) {
    const EquipmentConfig helm = Piece(100001, EquipmentSlot::Head, 10);
    Equipments worn;
    const std::vector<InventoryItem> given{EquipmentUtil::CraftedItem(&helm, 11, std::nullopt, 2, 1000)};
    worn.SetEquipments(&given, 1, 7, false);
    // Without a total above 0 here, the check for 0 after the set is emptied would prove nothing.
    ASSERT_GT(worn.TotalItemLevel(), 0);
    // The subscriber is registered after the first fill, so that fill's recomputation isn't
    // counted.
    levelChanges = 0;
    worn.OnItemLevelChange.Register(&CountLevelChange);
    // A null list stands for a record without items. It is different from a list that is given:
    // the set is emptied and the method ends without telling its subscribers.
    worn.SetEquipments(nullptr, 1, 7, false);
    EXPECT_TRUE(worn.Equips.empty());
    EXPECT_EQ(worn.TotalItemLevel(), 0);
    EXPECT_EQ(levelChanges, 0);
}

TEST_F(EquipmentTest, AnItemAddedBeforeAnyRecordBuildsTheRecordFromTheSetFirst) {
    const EquipmentConfig helm = Piece(100001, EquipmentSlot::Head, 10);
    Equipments worn;
    // The record lists are optional: no value means not yet built, which is not the same as an
    // empty list.
    EXPECT_FALSE(worn.ItemIds().has_value()) << "absent until the first use";
    // The lists are built from the set before the helm joins it. Built afterwards and then
    // extended, they would hold the helm twice.
    worn.CreateItem(21, &helm, std::nullopt, 0, 1000);
    EXPECT_EQ(worn.ItemIds(), (std::vector<int>{100001}));
    EXPECT_EQ(worn.ItemInstanceIds(), (std::vector<int>{21}));
}

TEST_F(EquipmentTest, ItemLevelsWithUpgradesAndAlloy) {
    const EquipmentConfig piece = Piece(10, EquipmentSlot::Head, 10, 2);
    // For this piece of base level 10 each upgrade adds 10: level 10 at upgrade 0, 20 at upgrade 1
    // and 40 at upgrade 3. A null piece counts as level 0.
    EXPECT_EQ(EquipmentUtil::GetBaseItemLevelWithUpgrades(&piece, 3), 40);
    EXPECT_EQ(EquipmentUtil::GetBaseItemLevelWithUpgrades(&piece, 0), 10);
    EXPECT_EQ(EquipmentUtil::GetBaseItemLevelWithUpgrades(nullptr, 3), 0);
    const std::vector<int> ids = {1, 4};
    const Alloy alloy = Alloy::AlloyFromIdList(&ids);
    // 10 at upgrade 1 is 20; the alloy adds ceil(10 + ceil(20 x 0.5)) = 20.
    EXPECT_EQ(EquipmentUtil::GetCraftedEquipmentItemLevel(&piece, &alloy, 1), 40);
    // Without an alloy the crafted level is just the upgraded one.
    EXPECT_EQ(EquipmentUtil::GetCraftedEquipmentItemLevel(&piece, nullptr, 1), 20);
}

TEST_F(EquipmentTest, CraftedEffectsSumUpgradesRuneAndMinerals) {
    EquipmentConfig piece = Piece(10, EquipmentSlot::Head, 10, 2);
    // The constant effect is worth 2 health for each item level, so it grows with the upgrades.
    piece.ConstantEffects = {{AttributeIndex::Health, 2.0f}};
    const std::vector<int> ids = {1, 4};
    const Alloy alloy = Alloy::AlloyFromIdList(&ids);
    const auto effects = EquipmentUtil::GetCraftedEquipmentEffects(piece, &alloy, 1);
    // Two entries and not three: the rune's share of health is added to the piece's own entry. The
    // ASSERT also guards the two indexes below.
    ASSERT_EQ(effects.size(), 2u);
    // Health: 2 x 20 (upgraded level) plus the rune's copy 2 x (10 x 0.5); attack power from the mineral.
    EXPECT_EQ(effects[0], (AttributeEffect{AttributeIndex::Health, 40.0f + 10.0f}));
    // The mineral's own effect is added as it stands, without scaling by the upgrade.
    EXPECT_EQ(effects[1], (AttributeEffect{AttributeIndex::AttackPower, 2.0f}));
    // The piece is shared catalogue data, so its effects must keep the authored value while the
    // result is scaled to 50.
    EXPECT_EQ(piece.ConstantEffects[0].Value, 2.0f);
    // A null piece gives an empty list instead of an error.
    EXPECT_TRUE(EquipmentUtil::GetEquipmentConfigWithUpgradesEffects(nullptr, 1).empty());
}

TEST_F(EquipmentTest, NamesOfPlainAndCraftedPieces) {
    const std::vector<int> ids = {1, 4};
    const Alloy alloy = Alloy::AlloyFromIdList(&ids);
    // A piece without mineral slots can't carry an alloy, so the alloy passed here is ignored and
    // the core format "{1} {0}" gives "Dread Helm".
    EquipmentConfig plain = Piece(10, EquipmentSlot::Head, 10, 0);
    EXPECT_EQ(EquipmentUtil::GetCraftedEquipmentName(plain, &alloy), "Dread Helm");
    plain.Rarity = ItemRarity::Rare;
    EXPECT_EQ(EquipmentUtil::GetColoredBaseEquipmentName(plain), "[0067c4]Dread Helm[-]");

    // With two slots the alloy format applies. No prefix or suffix is configured for this alloy
    // yet, so the middle placeholders stay blank.
    const EquipmentConfig crafted = Piece(11, EquipmentSlot::Head, 10, 2);
    EXPECT_EQ(EquipmentUtil::GetCraftedEquipmentName(crafted, &alloy), "<Helm||||Dread>");
    // A rune prefix is found by element and tier. The alloy's rune is mineral 4, Fire of tier two,
    // so this entry matches.
    alloys->RunePrefixes = {{EquipmentElement::Fire, EquipmentTier::Two, "FirePrefix"}};
    texts->Data["FirePrefix"] = "X";
    // The rune prefix carries its leading blank and is followed by one.
    EXPECT_EQ(EquipmentUtil::GetCraftedEquipmentName(crafted, &alloy), "<Helm|| X ||Dread>");

    // The item-core name takes the format the localisation keeps for its language, not the table's.
    EXPECT_EQ(EquipmentUtil::GetEquipmentName(crafted), "");
    const std::string format = "{0} of {1}";
    // The slot holds a pointer to format. Locals are destroyed in reverse order, so format,
    // declared first, outlives the slot that points to it.
    Corvane::Util::ScopedSlot<const std::string*> kept(EquipmentUtil::ItemCoreNameFormat, &format);
    EXPECT_EQ(EquipmentUtil::GetEquipmentName(crafted), "Helm of Dread");
}

TEST_F(EquipmentTest, RarityColours) {
    // Legendary and Mythical share one colour, and Heirloom and Arcane have the colour of Common.
    const std::pair<ItemRarity, const char*> cases[] = {
        {ItemRarity::Common, "c4af9f"},    {ItemRarity::Uncommon, "9eb900"}, {ItemRarity::Rare, "0067c4"},
        {ItemRarity::Epic, "8f00a2"},      {ItemRarity::Legendary, "e07304"}, {ItemRarity::Mythical, "e07304"},
        {ItemRarity::Heirloom, "c4af9f"}, {ItemRarity::Arcane, "c4af9f"}};
    for (const auto& [rarity, colour] : cases) EXPECT_EQ(EquipmentUtil::GetQualityColorString(rarity), colour) << static_cast<int>(rarity);
}

TEST_F(EquipmentTest, AttributeTextForms) {
    struct Case {
        AttributeIndex index;
        float value;
        const char* display;
    };
    // Each row shows another display form: defense power is multiplied by ten (2.5 reads 25),
    // regeneration gets a unit, shares become percentages (0.15 reads 15%) and health is printed
    // as it is. None and the cast value 17 have no form and give the invalid text.
    const Case cases[] = {
        {AttributeIndex::DefensePower, 2.5f, "25"},
        {AttributeIndex::LifeRegen, 1.5f, "1.5/sec"},
        {AttributeIndex::ExperienceBoost, 0.15f, "15%"},
        {AttributeIndex::TakeHealPower, 0.5f, "50%"},
        {AttributeIndex::Health, 12.0f, "12"},
        {AttributeIndex::None, 3.0f, "CharacterStatsInvalid"},
        {static_cast<AttributeIndex>(17), 3.0f, "CharacterStatsInvalid"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EquipmentUtil::GetAttributeDisplayValue(c.value, c.index), c.display) << static_cast<int>(c.index);
    }
    // The name of an unknown attribute falls back to the text for none, while its value, checked
    // above, falls back to the text for invalid.
    EXPECT_EQ(EquipmentUtil::GetShortAttributeName(AttributeIndex::None), "CharacterStatsNone");
    EXPECT_EQ(EquipmentUtil::GetShortAttributeName(static_cast<AttributeIndex>(17)), "CharacterStatsNone");
    EXPECT_EQ(EquipmentUtil::GetAttributeString({AttributeIndex::Health, 12.0f}), "[ffefa9]12[-] CharacterStatsHealth");

    // Side comparison prints the first effect's value and then first minus second: 12 - 20 = -8 in
    // red, and the other way round +8 in green.
    const AttributeEffect mine{AttributeIndex::Health, 12.0f};
    const AttributeEffect theirs{AttributeIndex::Health, 20.0f};
    EXPECT_EQ(EquipmentUtil::GetAttributeSideComparisonString(&mine, &theirs), "[ffefa9]12[-] CharacterStatsHealth ([ce0000]-8[-])");
    EXPECT_EQ(EquipmentUtil::GetAttributeSideComparisonString(&theirs, &mine), "[ffefa9]20[-] CharacterStatsHealth ([c0e300]+8[-])");
    // Self comparison prints no difference but colours the value itself. A missing first effect
    // counts as 0, which is less than 20 and so red, and the attribute's name comes from the
    // second.
    EXPECT_EQ(EquipmentUtil::GetAttributeSelfComparisonString(nullptr, &theirs), "[ce0000]0[-] CharacterStatsHealth");
    // A comparison effect the base lacks gets its own line with a missing base value.
    const std::vector<AttributeEffect> base = {mine};
    const std::vector<AttributeEffect> other = {theirs, {AttributeIndex::AttackPower, 5.0f}};
    EXPECT_EQ(EquipmentUtil::GetAttributeEffectSideComparisonTooltip(base, &other),
              "[ffefa9]12[-] CharacterStatsHealth ([ce0000]-8[-])\n[ffefa9]0[-] CharacterStatsAttackPower ([ce0000]-5[-])");
}

TEST_F(EquipmentTest, ItemLevelComparisons) {
    // Equal levels show no difference in brackets at all, rather than a zero.
    EXPECT_EQ(EquipmentUtil::GetItemLevelSideComparisonString(30, 30), "[ffefa9]30[-] CharacterStatsItemLevel");
    EXPECT_EQ(EquipmentUtil::GetItemLevelSideComparisonString(25, 30), "[ffefa9]25[-] CharacterStatsItemLevel ([ce0000]-5[-])");
    EXPECT_EQ(EquipmentUtil::GetItemLevelSideComparisonString(33, 30), "[ffefa9]33[-] CharacterStatsItemLevel ([c0e300]+3[-])");
    // The self form again colours the level itself: 25 is below 30, so it is red.
    EXPECT_EQ(EquipmentUtil::GetItemLevelSelfComparisonString(25, 30), "[ce0000]25[-] CharacterStatsItemLevel");
    EXPECT_EQ(EquipmentUtil::GetMineralSlotsForEquipment(Piece(1, EquipmentSlot::Head, 1, 3)), "[727272]3 BossInventoryMaterialSlots[-]");
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "the level requirement's colour".
TEST_F(EquipmentTest, RequirementColourAndEquipCheckFollowOneLevelRule) {
    EquipmentConfig piece = Piece(10, EquipmentSlot::Head, 10);
    // A requirement of 0 is shown as level 1, the lowest a boss can have.
    piece.LevelRequirement = 0;
    EXPECT_EQ(EquipmentUtil::GetLevelRequirementForEquipment(piece), "[727272]BossInventoryRequiredLevel 1[-]");

    BossInformation boss;
    boss.UnitType.Controller = UnitController::Player;
    boss.Rank = 1;
    boss.InitializeExperiences(ValuesUtil::GetTotalExperience(61));  // level 61: the first level of rank 1
    ASSERT_EQ(boss.ExperienceLevel(), 61);
    // The colour function receives just the piece and finds the boss here, while the equip check
    // is called on the boss. Both must look at the same boss for the comparison to mean anything.
    context.Boss = &boss;
    InventoryItem item;
    item.Equipment = &piece;

    piece.Rank = 1;
    piece.LevelRequirement = 30;
    // Level 61 is level 1 of its rank: the requirement of 30 is not met, in the colour and the check alike.
    EXPECT_EQ(EquipmentUtil::GetLevelRequirementForEquipment(piece), "[ce0000]BossInventoryRequiredLevel 30[-]");
    EXPECT_FALSE(boss.CanEquipStoredItem(item));
    // Now the piece belongs to a lower rank than the boss. The same requirement of 30 is met, and
    // the colour and the check change together.
    piece.Rank = 0;
    EXPECT_EQ(EquipmentUtil::GetLevelRequirementForEquipment(piece), "[727272]BossInventoryRequiredLevel 30[-]");
    EXPECT_TRUE(boss.CanEquipStoredItem(item));
}

TEST_F(EquipmentTest, WeaponSkinsFitTheWornWeaponOrTheDefaultSpec) {
    BossInformation boss;
    // With spec None and no weapon worn, the skin is measured against the default spec of a
    // skeleton warrior, Spec1. A Spec2 skin is refused and a Spec1 skin fits.
    boss.UnitType = UnitType{UnitController::Player, UnitRace::Skeleton, UnitClassNew::Warrior, UnitSpec::None, UnitSpecial::None};
    EquipmentConfig skin = Piece(20, EquipmentSlot::Weapon, 5);
    skin.Type.Spec = UnitSpec::Spec2;
    EXPECT_FALSE(EquipmentUtil::IsSkinWeaponSpecCompatible(skin, boss));
    skin.Type.Spec = UnitSpec::Spec1;
    EXPECT_TRUE(EquipmentUtil::IsSkinWeaponSpecCompatible(skin, boss));
    // A worn weapon takes the place of the default: against Spec3 the Spec1 skin that fitted a
    // moment ago no longer does.
    EquipmentConfig worn = Piece(21, EquipmentSlot::Weapon, 5);
    worn.Type.Spec = UnitSpec::Spec3;
    boss.Equipments.CreateItem(1, &worn, std::nullopt, 0, 0);
    EXPECT_FALSE(EquipmentUtil::IsSkinWeaponSpecCompatible(skin, boss));
    // The spec rule concerns weapons, so a head piece passes whatever weapon is worn.
    const EquipmentConfig helmet = Piece(22, EquipmentSlot::Head, 5);
    EXPECT_TRUE(EquipmentUtil::IsSkinWeaponSpecCompatible(helmet, boss));

    struct Case {
        UnitRace race;
        UnitClassNew unitClass;
        UnitSpec specialisation;
    };
    // The nine pairs of the three playable races and classes have a default. The NPC race and the
    // Priest class have none and give None, not an error.
    const Case defaults[] = {
        {UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec3},   {UnitRace::Dragon, UnitClassNew::Archer, UnitSpec::Spec3},
        {UnitRace::Dragon, UnitClassNew::Mage, UnitSpec::Spec1},      {UnitRace::Skeleton, UnitClassNew::Warrior, UnitSpec::Spec1},
        {UnitRace::Skeleton, UnitClassNew::Archer, UnitSpec::Spec1},  {UnitRace::Skeleton, UnitClassNew::Mage, UnitSpec::Spec2},
        {UnitRace::Squid, UnitClassNew::Warrior, UnitSpec::Spec2},    {UnitRace::Squid, UnitClassNew::Archer, UnitSpec::Spec2},
        {UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec3},       {UnitRace::NPC, UnitClassNew::Mage, UnitSpec::None},
        {UnitRace::Dragon, UnitClassNew::Priest, UnitSpec::None},
    };
    for (const auto& c : defaults) {
        const UnitType type{UnitController::Player, c.race, c.unitClass, UnitSpec::None, UnitSpecial::None};
        EXPECT_EQ(EquipmentUtil::GetDefaultUnitSpec(type), c.specialisation) << type.ToString();
    }
}

TEST_F(EquipmentTest, CatalogueLookUps) {
    GenericItem potion;
    potion.Id = 5;
    items->ItemList.push_back(potion);
    // This piece comes from two sources at once, as Source is a set of bits, and its rank of -1
    // fits whatever rank is asked for.
    EquipmentConfig both = Piece(10, EquipmentSlot::Head, 10);
    both.Source = static_cast<EquipmentSource>(static_cast<int>(EquipmentSource::Campaign) | static_cast<int>(EquipmentSource::Guild));
    both.Rank = -1;
    items->EquipmentList.push_back(both);
    EquipmentConfig ring = Piece(11, EquipmentSlot::AnyFinger, 10);
    ring.Rank = 0;
    items->EquipmentList.push_back(ring);

    // One search covers both lists, and the result points into the catalogue itself. The items are
    // pushed before this line because a later push_back could invalidate such a pointer.
    EXPECT_EQ(items->ItemById(5), &items->ItemList[0]);
    EXPECT_EQ(items->ItemById(10), &items->EquipmentList[0]);
    EXPECT_EQ(items->ItemById(99), nullptr);

    const UnitType dragonMage{UnitController::Player, UnitRace::Dragon, UnitClassNew::Mage, UnitSpec::Spec1, UnitSpecial::None};
    // At rank 3 the piece of rank -1 is the one match. At rank 0 the ring of rank 0 joins it,
    // which makes two.
    EXPECT_EQ(items->EquipmentByTierByUnitType(dragonMage, EquipmentTier::One, EquipmentSource::None, 3, false).size(), 1u);
    EXPECT_EQ(items->EquipmentByTierByUnitType(dragonMage, EquipmentTier::One, EquipmentSource::Campaign, 0, false).size(), 2u);
    EXPECT_EQ(items->EquipmentByTierByUnitType(dragonMage, EquipmentTier::Two, EquipmentSource::None, 0, true).size(), 0u);
    // The set-index search wants the exact source and never returns a ring.
    EXPECT_TRUE(items->GetSetEquipmentConfigs(dragonMage, EquipmentTier::One, EquipmentSource::Campaign, 0, 0).empty());
    // The source None puts no limit on the search, so the head piece is found here. The line above
    // asks for Campaign alone, which is not equal to Campaign and Guild together.
    EXPECT_EQ(items->GetSetEquipmentConfigs(dragonMage, EquipmentTier::One, EquipmentSource::None, 0, 0).size(), 1u);
    // The overload that takes a set searches by the set's tier and unit type, and here it returns
    // both pieces, the ring included.
    EquipmentSetAsset set;
    set.Tier = EquipmentTier::One;
    set.UnitType = dragonMage;
    EXPECT_EQ(items->GetSetEquipmentConfigs(set).size(), 2u);

    // The log is cleared so that the message found below can come from this call alone.
    Platform::LogSink::Clear();
    // Index 4 is beyond a list of one piece: the result is null and the log names the index.
    EXPECT_EQ(ItemCollectionAsset::EquipmentConfigBySetIndex({&items->EquipmentList[0]}, 4), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains("Result is null. Index: 4"));
}

TEST_F(EquipmentTest, PrefabHolderPicksTheTailBundle) {
    EquipmentPrefabHolder holder;
    // With a single bundle the tail comes from it too; with more, it comes from the second, and
    // further names play no part.
    holder.AssetBundleNames = {"first"};
    EXPECT_EQ(holder.TailBundle(), "first");
    holder.AssetBundleNames = {"first", "second", "third"};
    EXPECT_EQ(holder.TailBundle(), "second");
    EXPECT_EQ(EquipmentPrefabHolder::ElementalPath("Helm", true), "Helm-Elemental");
    EXPECT_EQ(EquipmentPrefabHolder::ElementalPath("Helm", false), "Helm");
}

// Each part comes from its bundle, elemental items from the part's second asset, and reaches the
// callback only once the model source answers; an empty path answers at once with nothing.
TEST_F(EquipmentTest, PrefabHolderRetrievesEachPartFromItsBundleForItsElement) {
    // Notes each request as bundle/asset and holds the answers back until DeliverAll. The test can
    // therefore look at the time between request and answer.
    FakeModelSource source;
    Corvane::Util::ScopedSlot<Corvane::Units::Items::IModelAssetSource*> slot(Corvane::Units::Items::IModelAssetSource::Current, &source);
    EquipmentPrefabHolder holder;
    holder.AssetBundleNames = {"parts", "tails", "spare"};
    holder.PathMain = "Chest";
    holder.PathLeft = "Left";
    holder.PathRight = "Right";
    holder.PathTailPart01 = "Tail1";
    holder.PathTailPart02 = "Tail2";
    holder.PathTailPart03 = "Tail3";
    holder.PathTailPart04 = "";
    using Retrieval = int (EquipmentPrefabHolder::*)(EquipmentElement, EquipmentPrefabHolder::RetrieveAssetCallback, bool) const;
    // The retrieval methods share one signature, so a pointer to member lets one loop run them.
    // Main, left and right are expected from the first bundle, the tail parts from the second.
    struct Case {
        Retrieval retrieve;
        EquipmentElement element;
        const char* expected;
    } cases[] = {
        {&EquipmentPrefabHolder::RetrieveMain, EquipmentElement::Regular, "parts/Chest"},
        {&EquipmentPrefabHolder::RetrieveLeft, EquipmentElement::Fire, "parts/Left-Elemental"},
        {&EquipmentPrefabHolder::RetrieveRight, EquipmentElement::Shadow, "parts/Right-Elemental"},
        {&EquipmentPrefabHolder::RetrieveTailPart01, EquipmentElement::Regular, "tails/Tail1"},
        {&EquipmentPrefabHolder::RetrieveTailPart02, EquipmentElement::Water, "tails/Tail2-Elemental"},
        {&EquipmentPrefabHolder::RetrieveTailPart03, EquipmentElement::Poison, "tails/Tail3-Elemental"},
    };
    // The callbacks write here by reference, long after the loop has ended, so it is declared
    // outside the loop.
    std::vector<std::string> received;
    for (const auto& c : cases) {
        source.Loaded.clear();
        // The last argument is spelled out because a call through a pointer to member can't use
        // default arguments; the direct calls further down leave it out.
        const int handle = (holder.*c.retrieve)(c.element, [&](GameObject* part) { received.push_back(part != nullptr ? part->Name() : "none"); }, true);
        // A handle other than 0 stands for a request still under way, which can be cancelled by
        // that number.
        EXPECT_NE(handle, 0) << c.expected;
        ASSERT_EQ(source.Loaded.size(), 1u) << c.expected;
        EXPECT_EQ(source.Loaded[0], c.expected);
    }
    EXPECT_TRUE(received.empty()) << "nothing arrives before the source answers";
    source.DeliverAll();
    // The answers arrive in the order of the requests.
    EXPECT_EQ(received, (std::vector<std::string>{"Chest", "Left-Elemental", "Right-Elemental", "Tail1", "Tail2-Elemental", "Tail3-Elemental"}));
    // The delivered parts are real objects in the scene. They are destroyed here so that a later
    // look-up by name doesn't find them.
    for (const auto& name : received) Platform::Object::DestroyImmediate(GameObject::Find(name));

    // No path: the callback runs at once with nothing and no request is left to withdraw.
    received.clear();
    source.Loaded.clear();
    // The handle is 0 as there is nothing to cancel, and the callback has already run when the
    // call returns.
    EXPECT_EQ(holder.RetrieveTailPart04(EquipmentElement::Fire, [&](GameObject* part) { received.push_back(part != nullptr ? "part" : "none"); }), 0);
    EXPECT_EQ(received, (std::vector<std::string>{"none"}));
    EXPECT_TRUE(source.Loaded.empty());
    // A withdrawn retrieval never calls back.
    bool called = false;
    const int handle = holder.RetrieveMain(EquipmentElement::Regular, [&](GameObject*) { called = true; });
    // Cancelled before delivery, so DeliverAll finds no one to call for this handle.
    source.Cancel(handle);
    source.DeliverAll();
    EXPECT_FALSE(called);
}

// The set tables a designer authors load as stored, nested to the set; a set's key parts are its
// unit type's, read and written one by one.
TEST_F(EquipmentTest, AuthoredSetTablesLoadAsStoredAndASetsKeyPartsAreItsUnitTypes) {
    // A dictionary is stored as two parallel lists, the value at an index belonging to the key at
    // the same index. Here the value is itself a dictionary, from tier to a list of sets. Enums
    // are stored as numbers: the look-ups below expect race 3 to be Dragon, class 2 Warrior, spec
    // 2 Spec1 and tier 3 EquipmentTier::Two.
    const nlohmann::json stored = nlohmann::json::parse(R"({
        "keys": [{"Controller": 1, "Race": 3, "Class": 2, "Spec": 2, "Special": 0}],
        "values": [{"keys": [3], "values": [{"Sets": [{"Id": 41, "NameKey": "SetKey", "Tier": 3, "UnitType":
            {"Controller": 1, "Race": 3, "Class": 2, "Spec": 2, "Special": 0}}]}]}]})");
    const auto sets = stored.get<Corvane::Units::Items::EquipmentSetByTierByUnitTypeDictionary>();
    // The key is a whole unit type. The look-up is given each part with the value stored above.
    UnitType dragonWarrior;
    dragonWarrior.Controller = UnitController::Player;
    dragonWarrior.Race = UnitRace::Dragon;
    dragonWarrior.Class = UnitClassNew::Warrior;
    dragonWarrior.Spec = UnitSpec::Spec1;
    ASSERT_TRUE(sets.ContainsKey(dragonWarrior));
    // A reference into sets, valid as long as that dictionary lives and isn't changed.
    const auto& byTier = sets.Item(dragonWarrior);
    ASSERT_TRUE(byTier.ContainsKey(EquipmentTier::Two));
    ASSERT_EQ(byTier.Item(EquipmentTier::Two).Sets.size(), 1u);
    EXPECT_EQ(byTier.Item(EquipmentTier::Two).Sets[0].Id, 41);
    const auto bonuses = nlohmann::json::parse(R"({"keys": [2, 4], "values": [{"Type": 1, "Value": 5}, {"Type": 2, "Value": 7}]})")
                             .get<Corvane::Units::Items::EquipmentSetBonusDictionary>();
    // Key 4 is the second key, so it leads to the second value, 7.
    EXPECT_FLOAT_EQ(bonuses.Item(4).Value, 7.0f);
    const auto worn = nlohmann::json::parse(R"({"keys": [1, 11], "values": [300, 301]})").get<Corvane::Units::Items::EquipedItemDictionary>();
    // The slot is stored as a number as well: 11 is the second key and is read as Weapon, which
    // gives piece 301.
    EXPECT_EQ(worn.Item(EquipmentSlot::Weapon), 301);

    // A copy, so the writes below leave the loaded table alone.
    EquipmentSetAsset set = byTier.Item(EquipmentTier::Two).Sets[0];
    // The interface is a view of the same object: what is written through it must show up in
    // set.UnitType, and what is read through it comes from there.
    Corvane::Units::Items::ITypable& typable = set;
    EXPECT_EQ(typable.Race(), UnitRace::Dragon);
    EXPECT_EQ(typable.Spec(), UnitSpec::Spec1);
    typable.SetController(UnitController::AI);
    typable.SetRace(UnitRace::Squid);
    typable.SetClass(UnitClassNew::AnyClass);
    typable.SetSpec(UnitSpec::Spec3);
    typable.SetSpecial(UnitSpecial::Roger);
    EXPECT_EQ(set.UnitType.Controller, UnitController::AI);
    EXPECT_EQ(set.UnitType.Race, UnitRace::Squid);
    EXPECT_EQ(set.UnitType.Class, UnitClassNew::AnyClass);
    EXPECT_EQ(set.UnitType.Spec, UnitSpec::Spec3);
    EXPECT_EQ(set.UnitType.Special, UnitSpecial::Roger);
    EXPECT_EQ(typable.Class(), UnitClassNew::AnyClass);
    EXPECT_EQ(typable.Special(), UnitSpecial::Roger);
    EXPECT_EQ(typable.Controller(), UnitController::AI);
}

TEST_F(EquipmentTest, ServerItemRecordBecomesAnInventoryItemWithItsCraftedNameAndEffects) {
    EquipmentConfig piece = Piece(10, EquipmentSlot::Head, 10, 2);
    piece.ConstantEffects = {{AttributeIndex::Health, 2.0f}};
    items->EquipmentList.push_back(piece);
    POCO::Item record;
    record.Id = 10;
    record.InstanceId = 77;
    // One mineral for two slots: a piece need not be filled to count as crafted.
    record.Minerals = std::vector<int>{1};
    const InventoryItem item = items->GetInventoryItemFromItem(record);
    // The item points to the catalogue's entry, not to the local piece it was copied from.
    EXPECT_EQ(item.Equipment, &items->EquipmentList[0]);
    EXPECT_EQ(item.InstanceId, 77);
    // The record was given no position, and -1 marks an item that isn't placed.
    EXPECT_EQ(item.Position, -1);
    EXPECT_EQ(item.UsedMinerals, std::vector<int>{1});
    ASSERT_TRUE(item.Alloy.has_value());
    EXPECT_EQ(item.Alloy->ToIdList(), std::vector<int>{1});
    EXPECT_EQ(item.Name, "<Helm||||Dread>");
    // Without an upgrade the level is 10, so health is 2 x 10 = 20. The attack power comes from
    // mineral 1.
    EXPECT_EQ(item.Effects, (std::vector<AttributeEffect>{{AttributeIndex::Health, 20.0f}, {AttributeIndex::AttackPower, 2.0f}}));

    const CraftedEquipment crafted = CraftedEquipment::FromItem(item);
    // The tooltip's item level of 20 is 10 from the piece and 10 from mineral 1. The lines run in
    // a fixed order: slot, level, effects, requirement.
    EXPECT_EQ(EquipmentUtil::GetCraftedEquipmentTooltip(crafted),
              "EquipSlotHead\n[ffefa9]20[-] CharacterStatsItemLevel\n[ffefa9]20[-] CharacterStatsHealth\n"
              "[ffefa9]2[-] CharacterStatsAttackPower\n[727272]BossInventoryRequiredLevel 1[-]");
}

}  // namespace
}  // namespace ItemsTests

namespace ItemsTests {
namespace {

TEST_F(EquipmentTest, TheHoldersItemNamesComeFromTheEquipmentRules) {
    Corvane::Game::CompositionRoot::Install();
    // Has to come after the composition root's Install, so that this look-up is the one in force
    // when the names below are built.
    Corvane::Util::LocalizedText::Install(&LocalizedLookup);  // this test's texts, not the game's tables
    ASSERT_EQ(ItemLookup::ItemTexts, &ItemTextSource::Instance());
    const EquipmentConfig piece = Piece(10, EquipmentSlot::Head, 10, 0);
    // The look-up reaches the equipment rules through the installed text source, so the name is
    // the one those rules give a plain piece.
    EXPECT_EQ(ItemLookup::GetItemName(&piece, nullptr), "Dread Helm");
    GenericItem potion;
    potion.ItemNameKey = "HelmKey";
    EXPECT_EQ(ItemTextSource::Instance().GetItemName(potion), "Helm");
    // A positive bonus gets its sign and the colour used for gains.
    EXPECT_EQ(ItemTextSource::Instance().GetValueAdditive(AttributeIndex::AttackPower, 3.0f, false, true, std::nullopt), "[c0e300]+3[-]");
    EXPECT_EQ(ItemTextSource::Instance().GetShortAttributeName(AttributeIndex::Health), "CharacterStatsHealth");
}

}  // namespace
}  // namespace ItemsTests

namespace ItemsTests {
namespace {

TEST_F(EquipmentTest, SkinSelfAndRecipeTooltips) {
    texts->Data["SkinStatus"] = "Skin";
    texts->Data["VisualOnlyTooltip"] = "Looks only";
    texts->Data["CantEquipTooltip"] = "Cannot wear";
    texts->Data["EquippedWeaponInvalidTooltip"] = "Wrong weapon";
    // A skin changes looks alone, so its tooltip has no item level and no requirement: the slot,
    // the notice and, if there is an error, a red line for it.
    EquipmentConfig skin = Piece(30, EquipmentSlot::Head, 5);
    skin.Source = EquipmentSource::Skin;
    EXPECT_EQ(EquipmentUtil::GetEquipmentSkinTooltip(skin, TooltipError::CANT_EQUIP),
              "EquipSlotHead\n\n[ffbd00]Looks only[-]\n[ff0000]Cannot wear[-]\n\n");
    EXPECT_EQ(EquipmentUtil::GetEquipmentSkinTooltip(skin, TooltipError::NONE), "EquipSlotHead\n\n[ffbd00]Looks only[-]\n\n");

    // The crafted piece keeps a pointer to skin, so the change of Source further down reaches it
    // without building it again.
    const CraftedEquipment crafted{&skin, 0, std::nullopt, {}};
    EXPECT_EQ(EquipmentUtil::GetCraftedEquipmentSelfComparisonTooltip(crafted, nullptr),
              "EquipSlotHead\nSkin\n\n[727272]BossInventoryRequiredLevel 1[-]");
    // A skin flag together with another is not a skin for these tooltips (the test is equality).
    skin.Source = static_cast<EquipmentSource>(static_cast<int>(EquipmentSource::Skin) | static_cast<int>(EquipmentSource::Campaign));
    // Now treated as ordinary equipment: the level appears, in green because with nothing to
    // compare it is measured against 0.
    EXPECT_EQ(EquipmentUtil::GetCraftedEquipmentSelfComparisonTooltip(crafted, nullptr),
              "EquipSlotHead\n[c0e300]5[-] CharacterStatsItemLevel\n\n[727272]BossInventoryRequiredLevel 1[-]");

    // Both pieces are taken without upgrades. The level is 10 against 12, the health 1 x 10
    // against 1 x 12, and the slots 3 against 1, so the differences are -2, -2 and +2.
    EquipmentConfig recipe = Piece(31, EquipmentSlot::Head, 10, 3);
    recipe.ConstantEffects = {{AttributeIndex::Health, 1.0f}};
    EquipmentConfig worn = Piece(32, EquipmentSlot::Head, 12, 1);
    worn.ConstantEffects = {{AttributeIndex::Health, 1.0f}};
    EXPECT_EQ(EquipmentUtil::GetRecipeEquipmentSideComparisonTooltip(recipe, &worn),
              "EquipSlotHead\n[ffefa9]10[-] CharacterStatsItemLevel ([ce0000]-2[-])\n"
              "[ffefa9]10[-] CharacterStatsHealth ([ce0000]-2[-])\n"
              "[727272]3 BossInventoryMaterialSlots[-] ([c0e300]+2[-])\n[727272]BossInventoryRequiredLevel 1[-]");
}

TEST_F(EquipmentTest, SideComparisonWithTheWornPieceOfTheSlot) {
    EquipmentConfig worn = Piece(40, EquipmentSlot::Head, 8);
    BossInformation boss;
    boss.UnitType.Controller = UnitController::Player;
    context.Boss = &boss;
    const EquipmentConfig offered = Piece(41, EquipmentSlot::Head, 10);
    const CraftedEquipment crafted{&offered, 0, std::nullopt, {}};
    // With nothing worn in the slot, the offered level is compared with 0 and its whole 10 counts
    // as gain.
    EXPECT_EQ(EquipmentUtil::GetCraftedEquipmentSideComparisonWithEquippedTooltip(crafted),
              "EquipSlotHead\n[ffefa9]10[-] CharacterStatsItemLevel ([c0e300]+10[-])\n[727272]BossInventoryRequiredLevel 1[-]");
    // Once a head piece of level 8 is worn, the same call reads it from the boss and the gain
    // shrinks to 10 - 8 = 2.
    boss.Equipments.CreateItem(1, &worn, std::nullopt, 0, 0);
    EXPECT_EQ(EquipmentUtil::GetCraftedEquipmentSideComparisonWithEquippedTooltip(crafted),
              "EquipSlotHead\n[ffefa9]10[-] CharacterStatsItemLevel ([c0e300]+2[-])\n[727272]BossInventoryRequiredLevel 1[-]");
}

// An item cell that records the tooltip it was asked to show.
class FakeSlot : public IEquipSlot {
public:
    FakeSlot(EquipmentSlot slot, int position) : slot_(slot), position_(position) {}
    // Null stands for an empty cell. Otherwise the pointer leads into the cell's own item and
    // holds until the cell changes or dies.
    const InventoryItem* Item() const override { return item_ ? &*item_ : nullptr; }
    int SlotPosition() const override { return position_; }
    bool IsInvalid() const override { return invalid_; }
    void ActivateTooltip(const std::string& title, const std::string& description) override {
        Title = title;
        Description = description;
        ++Shown;
    }
    void MarkAsSelectedItem() override { ++Marked; }
    EquipmentSlot Slot() const override { return slot_; }

    // Starts from a fresh item, so nothing of a piece held earlier remains. The piece isn't owned
    // and must outlive the cell.
    void Hold(const EquipmentConfig* piece) {
        item_ = InventoryItem{};
        item_->Equipment = piece;
        item_->Object = piece;
    }

    std::optional<InventoryItem> item_;
    bool invalid_ = false;
    std::string Title;
    std::string Description;
    int Shown = 0;
    int Marked = 0;

private:
    EquipmentSlot slot_;
    int position_;
};

// An inventory panel made of the cells the test puts in Slots; it doesn't own them.
class FakePanel : public IInventoryPanelSlots {
public:
    std::vector<IEquipSlot*> Slots;
    std::vector<IEquipSlot*> EquipmentSlots() override { return Slots; }
    // Returns the first cell of that kind, or null when the panel has none.
    IEquipSlot* ReplacedSlotFor(EquipmentSlot kind) override {
        for (IEquipSlot* slot : Slots) {
            if (slot->Slot() == kind) return slot;
        }
        return nullptr;
    }
};

// Adds nothing to the fixture; it gives the tests of item cells a suite name of their own.
class ItemSlotTooltipTest : public EquipmentTest {};

TEST_F(ItemSlotTooltipTest, WornAndInventoryCellsShowTheirTooltipAndMarkTheComparedPiece) {
    BossInformation boss;
    boss.UnitType.Controller = UnitController::Player;
    context.Boss = &boss;
    EquipmentConfig worn = Piece(40, EquipmentSlot::Head, 8);
    boss.Equipments.CreateItem(1, &worn, std::nullopt, 0, 0);
    const EquipmentConfig offered = Piece(41, EquipmentSlot::Head, 10);

    // Cells 1000 and 1001 are worn positions, while the bag cell further down sits at position 7.
    FakeSlot wornHead(EquipmentSlot::Head, 1000);
    wornHead.Hold(&worn);
    FakeSlot wornWeapon(EquipmentSlot::Weapon, 1001);
    FakePanel panel;
    // The weapon cell comes first, so marking the head cell shows that the match goes by kind and
    // not by order.
    panel.Slots = {&wornWeapon, &wornHead};
    Corvane::Util::ScopedSlot panelSlot(IInventoryPanelSlots::Current, &panel);

    // A worn cell shows the plain tooltip and marks nothing.
    EquipmentUtil::ShowTooltip(boss, wornHead, false);
    EXPECT_EQ(wornHead.Title, "[c4af9f]Dread Helm[-]");  // a Common piece
    EXPECT_EQ(wornHead.Description, "EquipSlotHead\n[ffefa9]8[-] CharacterStatsItemLevel\n[727272]BossInventoryRequiredLevel 1[-]");
    // The sum is 0 only if neither cell was marked, as the counts can't be negative.
    EXPECT_EQ(wornHead.Marked + wornWeapon.Marked, 0);

    // An inventory cell compares with the worn head and marks the worn head cell.
    FakeSlot bagCell(EquipmentSlot::None, 7);
    bagCell.Hold(&offered);
    EquipmentUtil::ShowTooltip(boss, bagCell, false);
    // The offered level 10 against the worn 8 gives +2.
    EXPECT_EQ(bagCell.Description,
              "EquipSlotHead\n[ffefa9]10[-] CharacterStatsItemLevel ([c0e300]+2[-])\n[727272]BossInventoryRequiredLevel 1[-]");
    EXPECT_EQ(wornHead.Marked, 1);
    EXPECT_EQ(wornWeapon.Marked, 0);
    EXPECT_EQ(bagCell.Shown, 1);

    // With no panel open nothing is marked; an empty cell shows nothing.
    panelSlot.Restore();
    // The tooltip is asked for again, yet the count stays at 1: marking depends on a panel being
    // in the slot.
    EquipmentUtil::ShowTooltip(boss, bagCell, false);
    EXPECT_EQ(wornHead.Marked, 1);
    FakeSlot empty(EquipmentSlot::None, 3);
    EquipmentUtil::ShowTooltip(boss, empty, false);
    EXPECT_EQ(empty.Shown, 0);
}

TEST_F(ItemSlotTooltipTest, SkinsAndSkillTrinketsGetTheirOwnDescriptions) {
    texts->Data["VisualOnlyTooltip"] = "Looks only";
    texts->Data["CantEquipTooltip"] = "Cannot wear";
    texts->Data["EquippedWeaponInvalidTooltip"] = "Wrong weapon";
    texts->Data["TrinketSpin"] = "Spins";
    BossInformation boss;
    // The skeleton warrior's default spec is Spec1, and no weapon is worn, so the rows below are
    // judged against that.
    boss.UnitType = UnitType{UnitController::Player, UnitRace::Skeleton, UnitClassNew::Warrior, UnitSpec::Spec1, UnitSpecial::None};
    context.Boss = &boss;

    EquipmentConfig skin = Piece(50, EquipmentSlot::Weapon, 5);
    skin.Source = EquipmentSource::Skin;
    skin.Type.Spec = UnitSpec::Spec2;
    struct Case {
        const char* name;
        UnitSpec skinSpec;
        bool invalid;
        const char* description;
    };
    // The last row uses a spec that fits, so its error can come from the cell's invalid mark
    // alone, and it has a text of its own.
    const Case cases[] = {
        {"fits the default specialisation", UnitSpec::Spec1, false, "EquipSlotWeapon\n\n[ffbd00]Looks only[-]\n\n"},
        {"other specialisation than the default", UnitSpec::Spec2, false, "EquipSlotWeapon\n\n[ffbd00]Looks only[-]\n[ff0000]Cannot wear[-]\n\n"},
        {"cell marked invalid", UnitSpec::Spec1, true, "EquipSlotWeapon\n\n[ffbd00]Looks only[-]\n[ff0000]Wrong weapon[-]\n\n"},
    };
    for (const Case& c : cases) {
        // The cell holds a pointer to skin, so changing the spec here sets up the next row.
        skin.Type.Spec = c.skinSpec;
        FakeSlot cell(EquipmentSlot::Weapon, 1000);
        cell.Hold(&skin);
        cell.invalid_ = c.invalid;
        EquipmentUtil::ShowTooltip(boss, cell, true);
        EXPECT_EQ(cell.Description, c.description) << c.name;
    }
    // Not shown as a skin: the plain tooltip.
    skin.Type.Spec = UnitSpec::Spec2;
    FakeSlot plain(EquipmentSlot::Weapon, 1000);
    plain.Hold(&skin);
    // The last argument decides: with false, the same unfitting skin gets the tooltip of a worn
    // piece, with its level and requirement and no error line.
    EquipmentUtil::ShowTooltip(boss, plain, false);
    EXPECT_EQ(plain.Description, "EquipSlotWeapon\n[ffefa9]5[-] CharacterStatsItemLevel\n[727272]BossInventoryRequiredLevel 1[-]");

    // A trinket with a skill shows the skill, compared with the weakest worn ring (none: 0).
    EquipmentConfig trinket = Piece(100007, EquipmentSlot::AnyFinger, 6);
    // Replaces the text the fixture set for this key, so the slot line reads "Accessory".
    texts->Data["BossInventoryAccessory"] = "Accessory";
    Corvane::Units::TrinketSkillInfo spin;
    // The skill is tied to the trinket by id, so this has to equal the id of the piece above.
    spin.TrinketId = 100007;
    spin.DescriptionKey = "TrinketSpin";
    skills->TrinketSkillInfos = {spin};
    // A cell of the ring kind, but at position 12 and not at a worn one, so its tooltip includes a
    // comparison.
    FakeSlot ring(EquipmentSlot::AnyFinger, 12);
    ring.Hold(&trinket);
    EquipmentUtil::ShowTooltip(boss, ring, true);
    // No ring is worn, so 6 - 0 gives +6. The skill's text stands where the effects of other
    // pieces do.
    EXPECT_EQ(ring.Description,
              "Accessory\n[ffefa9]6[-] CharacterStatsItemLevel ([c0e300]+6[-])\nSpins\n[727272]BossInventoryRequiredLevel 1[-]");
}

}  // namespace
}  // namespace ItemsTests
