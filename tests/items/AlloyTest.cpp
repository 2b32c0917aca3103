/*
 * Turns lists of mineral ids into alloys and checks what is derived from them: score, name parts,
 * item level, attributes, element, equality and the rules of the crafting panel. Most tests share
 * a small catalogue filled by the fixture, and their expected numbers are worked out from its six
 * minerals. Tests change that catalogue, the name tables and the owned quantities in place, and
 * rely on the set-up before each test to start afresh. One test leaves the fixture aside and
 * compares two shipped asset files with each other.
 */
#include <gtest/gtest.h>

#include "core/util/CVRandom.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/equipment/InventoryItem.h"
#include "items/minerals/Alloy.h"
#include "net/records/inventory/Mineral.h"
#include "items/minerals/AlloyUtil.h"
#include "items/minerals/CraftingUtil.h"
#include "items/minerals/MineralTypes.h"
#include "items/ItemsConfig.h"
#include "items/minerals/MineralByTypeDictionary.h"
#include "platform/assets/AssetLoader.h"
#include "ItemsWorld.h"
#include "platform/log/LogSink.h"

namespace ItemsTests {
namespace {

using Corvane::Minerals::MineralAsset;
using Corvane::Minerals::MineralType;
using Corvane::Minerals::MineralTypes;

// The six minerals are chosen so that each rule can be worked out by hand. They are added in id
// order, so the mineral with id n sits at index n - 1 of Minerals(), which several tests use.
class AlloyTest : public ItemsFixture {
protected:
    void SetUp() override {
        // The base set-up must come first, since it provides the world that AddMineral fills.
        ItemsFixture::SetUp();
        // A fixed seed makes the random draws the same on each run, so a failing draw can be
        // repeated.
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(7);
        // The numbers after the tier are the item level the mineral gives and its fraction. Here
        // 10 levels and 2 attack power feed the level and attribute sums below.
        AddMineral(1, MineralType::DPS, EquipmentTier::One, 10, 0.0f, {{AttributeIndex::AttackPower, 2.0f}});
        AddMineral(2, MineralType::Tank, EquipmentTier::Three, 6, 0.0f, {{AttributeIndex::Health, 4.0f}});
        // For an enhancer the fraction is a bonus on the regular minerals: 0.5 makes a factor of
        // 1.5.
        AddMineral(3, MineralType::Enhancer, EquipmentTier::One, 0, 0.5f);
        // For a rune the fraction is a share of the item's own level: 0.2 of level 33 is 6.6,
        // which is rounded up to 7.
        AddMineral(4, MineralType::Rune, EquipmentTier::Two, 0, 0.2f, {}, EquipmentElement::Fire);
        AddMineral(5, MineralType::Enhancer, EquipmentTier::Two, 0, 0.25f);
        AddMineral(6, MineralType::DPS, EquipmentTier::Four, 20, 0.0f, {{AttributeIndex::AttackPower, 3.0f}});
    }
    // Takes the list by value so that a braced list can be passed and still has an address to hand
    // on. AlloyFromIdList wants a pointer because null stands for no list at all.
    Alloy Of(std::vector<int> ids) { return Alloy::AlloyFromIdList(&ids); }
};

TEST_F(AlloyTest, ScoreTypesAndSuffixIgnoreTheOrderOfRegularMinerals) {
    NamedAlloy named;
    named.Types = MineralTypes({MineralType::DPS, MineralType::Tank});
    // The bands meet at 2, which is exactly the score of minerals 1 and 2. The expected name shows
    // that a band includes its lower bound and leaves the shared value to the next one.
    named.Names = {{"LowBand", 0.0f, 2.0f}, {"MidBand", 2.0f, 4.0f}};
    alloys->Alloys.push_back(named);
    // The band's name is a text key, not the text shown. LowBand has no text here, so picking the
    // wrong band could not give the expected words.
    texts->Data["MidBand"] = "of Might";

    const Alloy dpsTank = Of({1, 2});
    ASSERT_TRUE(dpsTank.Score().has_value());
    EXPECT_EQ(*dpsTank.Score(), 2.0f);  // (1 + 3) / 2
    EXPECT_EQ(dpsTank.MineralTypes().ToString(), "-DPS-Tank-");
    EXPECT_EQ(AlloyUtil::GetAlloySulfix(&dpsTank), "of Might");
    // The enhancer joins the list and the order is turned round, yet the suffix stays: it depends
    // on the regular minerals.
    const Alloy tankDps = Of({2, 1, 3});
    EXPECT_EQ(AlloyUtil::GetAlloySulfix(&tankDps), "of Might");
    // No regular mineral: no score, no suffix.
    const Alloy runeOnly = Of({4});
    EXPECT_FALSE(runeOnly.Score().has_value());
    EXPECT_EQ(AlloyUtil::GetAlloySulfix(&runeOnly), "");
    // An empty set of types still prints its opening dash, as the filled one does above.
    EXPECT_EQ(MineralTypes().ToString(), "-");
}

// A boss model is dressed from its items' configurations and alloy elements, in item order.
// A change kept for a fault: docs/status.md "Changed behaviours", the row "a boss's inventory as its equipment
// configurations and alloy elements".
TEST_F(AlloyTest, AnInventorysEquipmentsAndElementsFollowItsItems) {
    EquipmentConfig helm;
    EquipmentConfig blade;
    // The four items cover equipment with a rune alloy, equipment alone, an alloy without
    // equipment or rune, and equipment alone again.
    std::vector<InventoryItem> items(4);
    items[0].Equipment = &helm;
    items[0].Alloy = Of({1, 4});
    items[1].Equipment = &blade;
    items[2].Alloy = Of({1, 2});
    items[3].Equipment = &helm;
    // Each item gives one entry, with null where it has no equipment, so index i of the result
    // still belongs to item i. The repeated helm is kept twice. Pointers are compared, so the
    // configurations must outlive the items.
    EXPECT_EQ(EquipmentUtil::GetEquipmentsFromInventory(items), (std::vector<const EquipmentConfig*>{&helm, &blade, nullptr, &helm}));
    // A rune in the alloy decides the element. An item without an alloy and an alloy without a
    // rune both give Regular, which keeps this list as long as the one above.
    EXPECT_EQ(EquipmentUtil::GetEquipmentElementsFromInventory(items),
              (std::vector<EquipmentElement>{EquipmentElement::Fire, EquipmentElement::Regular, EquipmentElement::Regular,
                                             EquipmentElement::Regular}));
    EXPECT_TRUE(EquipmentUtil::GetEquipmentsFromInventory({}).empty());
}

TEST_F(AlloyTest, ItemLevelModifiers) {
    // Without a rune the item's own level of 33 plays no part in the result.
    const Alloy enhanced = Of({1, 3});
    EXPECT_EQ(AlloyUtil::GetAlloyItemLevelModifier(&enhanced, 33), 15);  // ceil(1.5 x 10)
    const Alloy rune = Of({1, 4});
    EXPECT_EQ(AlloyUtil::GetAlloyItemLevelModifier(&rune, 33), 17);  // ceil(10 + ceil(6.6))
    // An alloy without minerals and no alloy at all are both valid input and add no levels.
    const Alloy empty;
    EXPECT_EQ(AlloyUtil::GetAlloyItemLevelModifier(&empty, 33), 0);
    EXPECT_EQ(AlloyUtil::GetAlloyItemLevelModifier(nullptr, 33), 0);
    // The record's own rule multiplies the rune part by the enhancement too.
    const Alloy all = Of({1, 3, 4});
    // The two rules differ once enhancer and rune meet: 1.5 x 17 = 25.5 gives 26, while 15 + 7
    // gives 22. Swapping one for the other would change item levels by 4 here.
    EXPECT_EQ(all.GetItemLevel(33), 26);  // ceil(1.5 x (10 + 7))
    EXPECT_EQ(AlloyUtil::GetAlloyItemLevelModifier(&all, 33), 22);  // ceil(1.5 x 10 + 7)
}

TEST_F(AlloyTest, MineralAttributesAreScaledByTheEnhancementAndTheAttributeFactor) {
    // The unit's value for an attribute multiplies what the minerals give, so the factor must be
    // set before the effects are asked for.
    unit->AttributeValues.SetItem(AttributeIndex::AttackPower, 3.0f);
    // Minerals 1 and 6 both give attack power and are summed into one effect. The enhancer adds no
    // effect of its own but scales the sum: (2 + 3) x 1.5 x 3 = 22.5.
    const Alloy alloy = Of({1, 3, 6});
    const auto effects = AlloyUtil::GetMineralAttributes(&alloy);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].Type, AttributeIndex::AttackPower);
    EXPECT_FLOAT_EQ(effects[0].Value, (2.0f + 3.0f) * 1.5f * 3.0f);
    EXPECT_TRUE(AlloyUtil::GetMineralAttributes(nullptr).empty());
}

TEST_F(AlloyTest, PrefixesByBandAndRune) {
    alloys->AlloyEnhancers = {{"Polished", 0.0f, 0.5f}, {"Gleaming", 0.5f, 1.0f}};
    // A rune's prefix is looked up by element and tier together, so this entry matches mineral 4,
    // which is Fire of tier Two.
    alloys->RunePrefixes = {{EquipmentElement::Fire, EquipmentTier::Two, "FireTwo"}};
    texts->Data["Polished"] = "Polished";
    texts->Data["Gleaming"] = "Gleaming";
    texts->Data["FireTwo"] = "Blazing";
    const Alloy half = Of({1, 3});  // total enhancement exactly 0.5: the next band
    EXPECT_EQ(AlloyUtil::GetAlloyPrefix(&half), "Gleaming");
    // 0.25 lies inside the first band, so this checks the plain case beside the boundary one.
    const Alloy quarter = Of({1, 5});
    EXPECT_EQ(AlloyUtil::GetAlloyPrefix(&quarter), "Polished");
    const Alloy rune = Of({1, 4});
    // The rune prefix brings its own leading space so it can follow another word. Without a rune
    // the result is wholly empty, leaving no stray space.
    EXPECT_EQ(AlloyUtil::GetRunePrefix(&rune), " Blazing");
    EXPECT_EQ(AlloyUtil::GetAlloyElement(&rune), EquipmentElement::Fire);
    EXPECT_EQ(AlloyUtil::GetRunePrefix(&half), "");
    EXPECT_EQ(AlloyUtil::GetAlloyElement(nullptr), EquipmentElement::Regular);
}

TEST_F(AlloyTest, CraftingRequestFormGroupsByIdInFirstSeenOrder) {
    // Mineral 1 appears twice with another in between, so the grouping has to find its earlier
    // entry and not just compare neighbours.
    const Alloy alloy = Of({1, 2, 1});
    const auto minerals = Alloy::POCOMineralsFromAlloy<POCO::Mineral>(&alloy);
    ASSERT_TRUE(minerals.has_value());
    ASSERT_EQ(minerals->size(), 2u);
    EXPECT_EQ((*minerals)[0].Id, 1);
    EXPECT_EQ((*minerals)[0].Quantity, 2);
    EXPECT_EQ((*minerals)[1].Id, 2);
    EXPECT_EQ((*minerals)[1].Quantity, 1);
    // No alloy gives no list, which is kept apart from an empty list.
    EXPECT_FALSE(Alloy::POCOMineralsFromAlloy<POCO::Mineral>(nullptr).has_value());
    // The id list, unlike the grouped form, keeps order and repeats, so it can be turned back into
    // the same alloy.
    EXPECT_EQ(Alloy::IdListFromAlloy(&alloy), (std::vector<int>{1, 2, 1}));
    // Ids the catalogue lacks are skipped; no list gives an alloy without minerals.
    EXPECT_EQ(Of({1, 99, 2}).ToIdList(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Alloy::AlloyFromIdList(nullptr).Minerals.empty());
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "alloy equality".
TEST_F(AlloyTest, EqualityAndHashFollowTheMultisetOfMinerals) {
    EXPECT_EQ(Of({1, 2}), Of({2, 1}));
    // Alloys that compare equal must hash alike, or a hashed container would treat them as
    // different keys.
    EXPECT_EQ(Of({1, 2}).GetHashCode(), Of({2, 1}).GetHashCode());
    // Same length, every mineral of one contained in the other, different multiplicities.
    EXPECT_FALSE(Of({1, 1, 2}) == Of({1, 2, 2}));
    // The shorter alloy is wholly contained in the longer one, so the number of minerals must be
    // compared as well.
    EXPECT_FALSE(Of({1}) == Of({1, 1}));
    EXPECT_EQ(Of({}), Alloy{});
}

// The catalogue's array and its id dictionary each hold their own copy of a mineral, and an alloy
// keeps copies too: a mineral is one mineral by its id wherever it was read from.
TEST_F(AlloyTest, AMineralIsTheSameMineralByItsIdInEveryCopyOfTheCatalogue) {
    const MineralAsset& fromArray = Minerals()[1];
    const MineralAsset* fromDictionary = Corvane::Units::Items::ItemsConfig::MineralById(2);
    ASSERT_NE(fromDictionary, nullptr);
    // Makes sure these really are two objects. Otherwise the equality below would also pass if it
    // compared addresses.
    ASSERT_NE(&fromArray, fromDictionary);
    EXPECT_TRUE(fromArray == *fromDictionary);
    EXPECT_EQ(fromArray.GetHashCode(), fromDictionary->GetHashCode());
    EXPECT_EQ(fromArray.GetHashCode(), 2u);
    // The copy differs in nothing but its id, so the inequality shows that the id decides and
    // matching contents do not.
    MineralAsset other = fromArray;
    other.Id = 6;
    EXPECT_FALSE(other == fromArray);
    // An alloy read from the array equals the same ids read through the dictionary.
    std::vector<int> ids{1, 2, 1};
    // The two paths read different copies of the minerals, so this holds as long as alloy equality
    // rests on mineral ids.
    EXPECT_EQ(AlloyUtil::GetAlloyFromIds(ids), Alloy::AlloyFromIdList(&ids));
}

// The shipped minerals by kind hold every shipped mineral once, under its own kind, in catalogue order.
TEST(ShippedMineralsByTypeTest, EachKindListsTheCataloguesMineralsOfThatKind) {
    // Clears any content root left set by an earlier test, so both assets come from the default
    // content.
    Platform::AssetLoader::ResetContentRoot();
    auto all = Platform::AssetLoader::Load<std::vector<MineralAsset>>("holder", "Minerals");
    auto byType = Platform::AssetLoader::Load<Corvane::Minerals::MineralByTypeDictionary>("holder", "MineralsByTypeDictionary");
    ASSERT_TRUE(all) << all.Error;
    ASSERT_TRUE(byType) << byType.Error;
    // Keys and values are separate lists that belong together by position, so they must be equally
    // long before an entry is looked up.
    ASSERT_EQ(byType.Asset->Keys().size(), byType.Asset->Values().size());
    std::size_t listed = 0;
    for (MineralType type : {MineralType::DPS, MineralType::Tank, MineralType::Regen, MineralType::Speed, MineralType::Enhancer,
                             MineralType::Rune}) {
        std::vector<int> expected;
        for (const auto& mineral : *all.Asset) {
            if (mineral.Type == type) expected.push_back(mineral.Id);
        }
        // The key is checked before Item is called, so an absent kind stops the test with its
        // number.
        ASSERT_TRUE(byType.Asset->ContainsKey(type)) << static_cast<int>(type);
        std::vector<int> ids;
        for (const auto& mineral : byType.Asset->Item(type).Wrapper) {
            EXPECT_EQ(mineral.Type, type) << mineral.Id;
            ids.push_back(mineral.Id);
        }
        // Comparing whole vectors checks order and repeats along with membership.
        EXPECT_EQ(ids, expected) << static_cast<int>(type);
        // Two empty lists would compare equal above, so a kind without minerals is caught here.
        EXPECT_FALSE(ids.empty()) << static_cast<int>(type);
        listed += ids.size();
    }
    // The loop names its kinds by hand. A catalogue mineral of a kind not named there would be
    // missing from the sum and fail this.
    EXPECT_EQ(listed, all.Asset->size());
}

TEST_F(AlloyTest, CanAddMineralKeepsOneRegularMineralAndOneRune) {
    // These are references into the catalogue, so it must not be changed while the cases below use
    // them.
    const MineralAsset& dps = Minerals()[0];
    const MineralAsset& gem = Minerals()[2];
    const MineralAsset& rune = Minerals()[3];
    const CraftingSlotState empty{};
    // A slot holds its locked flag and the mineral lying in it, with null for none.
    const CraftingSlotState locked{true, nullptr};
    const CraftingSlotState holdsRune{false, &rune};
    const CraftingSlotState holdsGem{false, &gem};
    struct Case {
        const char* name;
        const CraftingSlotState* slot;
        const MineralAsset* mineral;
        // In the cases the three panel numbers read as gems placed, runes placed and slots in all.
        // With {2, 0, 3} a third gem would leave no place for a regular mineral, while putting a
        // gem onto a gem keeps the count at 2 and is allowed.
        CraftingPanelState panel;
        // AllowedReplacement is the answer for a permitted mineral even when the slot is empty, as
        // in the case of a gem with room.
        CanAddMineralResult expected;
    };
    const Case cases[] = {
        {"no slot", nullptr, &dps, {0, 0, 3}, CanAddMineralResult::InvalidSlot},
        {"locked slot", &locked, &dps, {0, 0, 3}, CanAddMineralResult::InvalidSlot},
        {"last regular place, no rune", &empty, &gem, {2, 0, 3}, CanAddMineralResult::CantHaveOnlyGems},
        {"last regular place beside a rune", &empty, &gem, {1, 1, 3}, CanAddMineralResult::CantHaveOnlyRunesAndGems},
        {"gem onto a gem", &holdsGem, &gem, {2, 0, 3}, CanAddMineralResult::AllowedReplacement},
        {"gem with room", &empty, &gem, {0, 0, 3}, CanAddMineralResult::AllowedReplacement},
        {"second rune", &empty, &rune, {0, 1, 3}, CanAddMineralResult::CantHaveMoreThanOneRune},
        {"rune replacing the rune", &holdsRune, &rune, {0, 1, 3}, CanAddMineralResult::AllowedReplacement},
        {"rune beside gems only", &empty, &rune, {2, 0, 3}, CanAddMineralResult::CantHaveOnlyRunesAndGems},
        {"regular mineral", &holdsRune, &dps, {2, 1, 3}, CanAddMineralResult::AllowedReplacement},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CraftingUtil::CanAddMineral(c.slot, *c.mineral, c.panel), c.expected) << c.name;
    }
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "a random mineral of a tier the
// catalogue lacks".
TEST_F(AlloyTest, RandomDrawsEndEvenWithoutAMineralOfTheTier) {
    for (int i = 0; i < 50; ++i) {
        // Mineral 3 is also of tier One, but an enhancer has nothing to enhance in an alloy of
        // one, so it must not be drawn.
        const auto ids = Alloy::RandomMineralIdList(1, EquipmentTier::One);
        ASSERT_EQ(ids.size(), 1u);
        EXPECT_NE(CraftingUtil::GetMineralById(ids[0])->Type, MineralType::Enhancer) << "draw " << i;
    }
    for (int i = 0; i < 50; ++i) {
        const MineralAsset* drawn = CraftingUtil::RandomMineralByTier(EquipmentTier::Four);
        ASSERT_NE(drawn, nullptr);
        // A rune is accepted whatever its tier: mineral 4 is of tier Two and may still come up in
        // a draw for tier Four.
        EXPECT_TRUE(drawn->Tier == EquipmentTier::Four || drawn->Type == MineralType::Rune);
    }
    // No mineral of tier Six and no rune: the draw ends with none instead of looping for ever.
    Minerals().erase(Minerals().begin() + 3);
    // Cleared first, so the message found below must come from this draw.
    Platform::LogSink::Clear();
    EXPECT_EQ(CraftingUtil::RandomMineralByTier(EquipmentTier::Six), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains("no mineral of tier Six"));
    // Failed draws leave nothing behind: asking for 2 minerals gives an empty list, without
    // placeholder ids.
    EXPECT_TRUE(Alloy::RandomMineralIdList(2, EquipmentTier::Six).empty());
}

TEST_F(AlloyTest, OwnedQuantities) {
    // Quantities are kept by mineral id. An id without an entry counts as 0, as mineral 1 shows.
    context.Minerals[2] = 7;
    EXPECT_EQ(CraftingUtil::GetOwnedQuantityOfMinerals(Minerals()[1]), 7);
    EXPECT_EQ(CraftingUtil::GetOwnedQuantityOfMinerals(Minerals()[0]), 0);
    Corvane::Minerals::MineralFragmentAsset fragment;
    fragment.Id = 40;
    // Asked before any fragments are assigned, so the lookup has to cope with that state and
    // answer 0.
    EXPECT_EQ(CraftingUtil::GetOwnedQuantityOfMineralsFragments(fragment), 0);
    context.Fragments = std::unordered_map<int, int>{{40, 3}};
    EXPECT_EQ(CraftingUtil::GetOwnedQuantityOfMineralsFragments(fragment), 3);
}

TEST_F(AlloyTest, MineralTypeComparerCountsTheFourRegularTypes) {
    const Corvane::Minerals::MineralsComparer comparer;
    const MineralTypes a({MineralType::DPS, MineralType::Tank});
    const MineralTypes b({MineralType::Tank, MineralType::DPS});
    // Has as many types as the first set but in other proportions, so the comparison gets past the
    // count and fails on the types.
    const MineralTypes c({MineralType::DPS, MineralType::DPS});
    EXPECT_TRUE(comparer.Equals(a, b));
    EXPECT_EQ(comparer.GetHashCode(a), 1001u);
    Platform::LogSink::Clear();
    EXPECT_FALSE(comparer.Equals(a, c));
    EXPECT_TRUE(Platform::LogSink::Contains("Mineral Equality Comparer return False. Types not equal."));
    // Two types against one: the count is compared and logged as a reason of its own.
    EXPECT_FALSE(comparer.Equals(a, MineralTypes({MineralType::DPS})));
    EXPECT_TRUE(Platform::LogSink::Contains("Mineral Equality Comparer return False. Count not equal."));
    EXPECT_TRUE(a.Equals(b));

    // The alloy-name table answers through the one shared comparer: a combination in another order
    // finds the same entry, a different combination none.
    EXPECT_EQ(&AlloyConfigurationAsset::MineralsComparer(), &AlloyConfigurationAsset::MineralsComparerInstance);
    NamedAlloy named;
    named.Types = a;
    named.Names = {{"MidBand", 2.0f, 4.0f}};
    alloys->Alloys.push_back(named);
    // The entry was added under DPS, Tank and is found under Tank, DPS. A lookup that minded the
    // order would lose names for alloys built the other way round.
    EXPECT_EQ(alloys->AlloysDictionary().count(b), 1u);
    EXPECT_EQ(alloys->AlloysDictionary().count(c), 0u);
}

}  // namespace
}  // namespace ItemsTests
