/*
 * Pins the keys and array lengths of the inventory records and requests, then checks their round
 * trips, constructors and copies. The key tables are written by hand and compared with each
 * record's own layout, so a renumbered or renamed member fails even when writer and reader still
 * agree with each other. Most later checks compare whole written records as hex, which also covers
 * members the test never names.
 */
#include <gtest/gtest.h>

#include "KeyPins.h"
#include "RecordFill.h"
#include "RecordTestSupport.h"
#include "net/records/inventory/AddItemToInventoryTO.h"
#include "net/records/inventory/BuyPotionTO.h"
#include "net/records/inventory/BuyTemporaryBoostTO.h"
#include "net/records/inventory/CraftItemTO.h"
#include "net/records/inventory/DecrementPotionTO.h"
#include "net/records/inventory/EquipItemTO.h"
#include "net/records/inventory/EquipmentInfo.h"
#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/IncrementPotionTO.h"
#include "net/records/inventory/Item.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/MineralFragment.h"
#include "net/records/inventory/MineralFragmentDate.h"
#include "net/records/inventory/OverloadedItems.h"
#include "net/records/inventory/Potion.h"
#include "net/records/inventory/PowerUp.h"
#include "net/records/inventory/RemoveItemFromInventoryTO.h"
#include "net/records/inventory/SellItemsFromEquipmentTO.h"
#include "net/records/inventory/SellItemsFromInventoryAndEquipmentTO.h"
#include "net/records/inventory/SellItemsFromInventoryTO.h"
#include "net/records/inventory/SwitchItemPositionTO.h"
#include "net/records/inventory/SwitchItemsPositionTO.h"
#include "net/records/inventory/SwitchedEquipedItemTO.h"
#include "net/records/inventory/UnequipItemTO.h"

using namespace RecordTests;

// The item, equipment, material and potion records and their requests.
TEST(InventoryRecords, KeysAreTheDocumentedOnes) {
    // Pins must stand in the order of the record's own table, since ExpectKeys compares them index
    // by index. The last argument is the length of the whole array, not the number of own members:
    // Item pins keys 0 to 3 in an array of 905. These pins carry only a name and a key, so the
    // step that changes a member and looks for it in the bytes does not run for them.
    ExpectKeys<POCO::Item>({{"InstanceId", 0}, {"Id", 1}, {"Upgrade", 2}, {"Minerals", 3}}, 905);
    ExpectKeys<POCO::EquipmentInfo>({{"Id", 0},
                                     {"SellValue", 1},
                                     {"MineralSlots", 2},
                                     {"Tier", 3},
                                     {"Rarity", 4},
                                     {"FragmentsNeeded", 5},
                                     {"Type", 6},
                                     {"SetIndex", 7},
                                     {"Source", 8},
                                     {"Rank", 9}},
                                    905);
    ExpectKeys<POCO::Mineral>(
        {{"Id", 0}, {"Quantity", 1}, {"Type", 2}, {"Rarity", 3}, {"Tier", 4}, {"Source", 5}, {"Rank", 6}}, 905);
    // The keys go from 0 to 2 because no member sits at key 1. Closing the gap would move each
    // later member one place down and break the format. A Reserved entry in the layout needs no
    // pin, as ExpectKeys skips it.
    ExpectKeys<POCO::MineralFragment>({{"Id", 0},
                                       {"MineralRecipeId", 2},
                                       {"Quantity", 3},
                                       {"Source", 4},
                                       {"Tier", 5},
                                       {"Element", 6},
                                       {"OnlyDropsIfWeeklyElement", 7}},
                                      905);
    // The length here is just the highest key plus one, 2 + 1 = 3, unlike the neighbouring records
    // of 905.
    ExpectKeys<POCO::MineralFragmentDate>({{"ElementOfWeek", 0}, {"StartDateTime", 1}, {"EndDateTime", 2}}, 3);
    ExpectKeys<POCO::Fragment>({{"Id", 0}, {"Quantity", 1}, {"QuantityToRecipe", 2}, {"Rarity", 3}}, 905);
    ExpectKeys<POCO::OverloadedItems>({{"Items", 0}}, 905);
    ExpectKeys<POCO::Potion>({{"Id", 0}, {"PriceSoftCurrency", 1}, {"PriceHardCurrency", 2}, {"Quantity", 3}}, 905);
    ExpectKeys<POCO::PowerUp>({{"Id", 0}, {"Type", 1}, {"Multiplier", 2}, {"Price", 3}, {"CurrencyType", 4}}, 905);
    // In the requests from here on, keys run from 0 without gaps, so the length equals the number
    // of pins. A member added at the end must raise both.
    ExpectKeys<TO::Craft::CraftItemTO>({{"PlayerId", 0}, {"Item", 1}, {"ItemPosition", 2}, {"MineralsToDiscount", 3}},
                                       4);
    ExpectKeys<TO::Equipment::EquipItemTO>({{"PlayerId", 0}, {"BossId", 1}, {"Item", 2}}, 3);
    ExpectKeys<TO::Equipment::SwitchedEquipedItemTO>({{"PlayerId", 0}, {"BossId", 1}, {"NewItem", 2}, {"OldItem", 3}},
                                                     4);
    ExpectKeys<TO::Equipment::UnequipItemTO>({{"PlayerId", 0}, {"BossId", 1}, {"Item", 2}}, 3);
    // The three sell requests share member names but not keys: TotalValue is at 2 here, at 3 in
    // the equipment request and at 4 in the combined one. A table cannot be copied from one to
    // another.
    ExpectKeys<TO::Inventory::SellItemsFromInventoryTO>(
        {{"PlayerId", 0}, {"Items", 1}, {"TotalValue", 2}, {"ServerClientTimeDiff", 3}}, 4);
    ExpectKeys<TO::Inventory::SellItemsFromEquipmentTO>(
        {{"PlayerId", 0}, {"BossId", 1}, {"Items", 2}, {"TotalValue", 3}, {"ServerClientTimeDiff", 4}}, 5);
    ExpectKeys<TO::Inventory::SellItemsFromInventoryAndEquipmentTO>({{"PlayerId", 0},
                                                                     {"ItemsFromInventory", 1},
                                                                     {"BossId", 2},
                                                                     {"ItemsFromEquipment", 3},
                                                                     {"TotalValue", 4},
                                                                     {"ServerClientTimeDiff", 5}},
                                                                    6);
    // This request and the next have the same length and differ at key 2, which holds a position
    // here and a second item there.
    ExpectKeys<TO::Inventory::SwitchItemPositionTO>({{"PlayerId", 0}, {"Item", 1}, {"Position", 2}}, 3);
    ExpectKeys<TO::Inventory::SwitchItemsPositionTO>({{"PlayerId", 0}, {"Item", 1}, {"OtherItem", 2}}, 3);
    ExpectKeys<TO::Inventory::AddItemToInventoryTO>({{"PlayerId", 0}, {"Item", 1}}, 2);
    ExpectKeys<TO::Inventory::RemoveItemFromInventoryTO>({{"PlayerId", 0}, {"Item", 1}}, 2);
    // Hard currency comes before soft here, at keys 3 and 4, while Potion has the soft price at 1
    // and the hard price at 2. The order must not be made uniform.
    ExpectKeys<TO::Potions::BuyPotionTO>({{"PlayerId", 0},
                                          {"PotionId", 1},
                                          {"PotionQuantityToIncrement", 2},
                                          {"HardCurrencyToDecrement", 3},
                                          {"SoftCurrencyToDecrement", 4},
                                          {"ServerClientHourTimeDiff", 5}},
                                         6);
    ExpectKeys<TO::Potions::BuyTemporaryBoostTO>({{"PlayerId", 0}, {"BossId", 1}, {"BoostId", 2}, {"BoostType", 3}}, 4);
    ExpectKeys<TO::Potions::DecrementPotionTO>({{"PlayerId", 0}, {"PotionId", 1}, {"QuantityToDecrement", 2}}, 3);
    ExpectKeys<TO::Potions::IncrementPotionTO>({{"PlayerId", 0}, {"PotionId", 1}, {"QuantityToAdd", 2}}, 3);
}

TEST(InventoryRecords, RoundTripByteForByte) {
    // The list names the same types as the key test above. Nothing links the two, so a new record
    // has to be added to both.
    ExpectRoundTrips<POCO::Item, POCO::EquipmentInfo, POCO::Mineral, POCO::MineralFragment, POCO::MineralFragmentDate,
                     POCO::Fragment, POCO::OverloadedItems, POCO::Potion, POCO::PowerUp, TO::Craft::CraftItemTO,
                     TO::Equipment::EquipItemTO, TO::Equipment::SwitchedEquipedItemTO, TO::Equipment::UnequipItemTO,
                     TO::Inventory::SellItemsFromInventoryTO, TO::Inventory::SellItemsFromEquipmentTO,
                     TO::Inventory::SellItemsFromInventoryAndEquipmentTO, TO::Inventory::SwitchItemPositionTO,
                     TO::Inventory::SwitchItemsPositionTO, TO::Inventory::AddItemToInventoryTO,
                     TO::Inventory::RemoveItemFromInventoryTO, TO::Potions::BuyPotionTO,
                     TO::Potions::BuyTemporaryBoostTO, TO::Potions::DecrementPotionTO,
                     TO::Potions::IncrementPotionTO>();
}

// The constructors set only what they name; Potion(id, quantity) puts the quantity at key 3, after
// the two prices.
TEST(InventoryRecords, ConstructorsSetTheNamedMembersAndLeaveTheRestAtZero) {
    const POCO::Item byId(31);
    EXPECT_EQ(byId.Id, 31);
    EXPECT_EQ(byId.InstanceId, 0);
    EXPECT_EQ(byId.Upgrade, 0);
    // Minerals is absent, not an empty list; the one-argument constructor must not create one.
    EXPECT_FALSE(byId.Minerals.has_value());
    // The arguments are id, upgrade and minerals. The repeated 6 shows that duplicates and order
    // are kept.
    const POCO::Item full(31, 4, std::vector<std::int32_t>{6, 6, 2});
    EXPECT_EQ(full.InstanceId, 0) << "a piece the server has not made carries instance 0";
    EXPECT_EQ(full.Upgrade, 4);
    EXPECT_EQ(full.Minerals, (std::vector<std::int32_t>{6, 6, 2}));

    const POCO::Mineral mineral(6, 40);
    const POCO::Fragment fragment(14, 2);
    EXPECT_EQ(mineral.Id, 6);
    EXPECT_EQ(mineral.Quantity, 40);
    EXPECT_EQ(mineral.Type, 0);
    EXPECT_EQ(fragment.Id, 14);
    EXPECT_EQ(fragment.Quantity, 2);
    EXPECT_EQ(fragment.QuantityToRecipe, 0);

    // The four bytes are small integers for keys 0 to 3: id 7, both prices 0, quantity 3. Had the
    // quantity gone to the first price, the record would start 07 03 00 00.
    EXPECT_EQ(TestSupport::ToHex(Write(POCO::Potion(7, 3))),
              TestSupport::ToHex(Answer(TestSupport::FromHex("07 00 00 03"), 4, EmptyEnvelope())));
}

// A copy holds every member and the envelope, and a change made on it stays on it: the alloy too,
// since a piece shown beside its changed copy must keep its own minerals.
TEST(InventoryRecords, ACopyCarriesEveryMemberAndChangesOnItStayOnIt) {
    // The item is given a mineral list because the change below dereferences Minerals, which must
    // be present.
    POCO::Item item(31, 2, std::vector<std::int32_t>{5});
    item.InstanceId = 700;
    item.Error = "e";
    item.ServerTime = 99;
    const auto itemCopy = item.Clone();
    // The bytes are compared before the copy is changed; afterwards they would differ by design.
    EXPECT_EQ(TestSupport::ToHex(Write(*itemCopy)), TestSupport::ToHex(Write(item)));
    // The copy now holds 5 and 8. If both items shared one list, the original would show the 8 as
    // well.
    itemCopy->Minerals->push_back(8);
    itemCopy->Upgrade = 3;
    EXPECT_EQ(item.Minerals, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(item.Upgrade, 2);

    POCO::Mineral mineral(6, 40);
    // Rank and the other members set below are ones the constructors do not take, so a copy that
    // merely repeated the constructor call would lose them.
    mineral.Rank = 2;
    POCO::MineralFragment shard;
    shard.Id = 3;
    shard.OnlyDropsIfWeeklyElement = true;
    POCO::Fragment fragment(14, 2);
    fragment.QuantityToRecipe = 10;
    POCO::Potion potion(7, 3);
    potion.PriceHardCurrency = 5;
    potion.Message = "m";
    const auto mineralCopy = mineral.Clone();
    const auto shardCopy = shard.Clone();
    const auto fragmentCopy = fragment.Clone();
    const auto potionCopy = potion.Clone();
    // Each row stores bytes written at this point, so the table has to be built before the
    // quantities change below. The name tells which record failed.
    const struct {
        const char* record;
        Bytes original;
        Bytes copy;
    } rows[] = {
        {"Mineral", Write(mineral), Write(*mineralCopy)},
        {"MineralFragment", Write(shard), Write(*shardCopy)},
        {"Fragment", Write(fragment), Write(*fragmentCopy)},
        {"Potion", Write(potion), Write(*potionCopy)},
    };
    for (const auto& row : rows) EXPECT_EQ(TestSupport::ToHex(row.copy), TestSupport::ToHex(row.original)) << row.record;
    // 1 differs from every original quantity (40, 0, 2 and 3), so a change that reached an
    // original would show. The shard's quantity was never set and must still be 0.
    mineralCopy->Quantity = 1;
    shardCopy->Quantity = 1;
    fragmentCopy->Quantity = 1;
    potionCopy->Quantity = 1;
    EXPECT_EQ(mineral.Quantity, 40);
    EXPECT_EQ(shard.Quantity, 0);
    EXPECT_EQ(fragment.Quantity, 2);
    EXPECT_EQ(potion.Quantity, 3);
}
