// The player's inventory: built whole from the record's parallel lists, its record kept in step as
// items come and go, and the room check against the loaded player's inventory size.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "items/ItemsWorld.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Inventory.h"

namespace ItemsTests {
namespace {

using Corvane::Players::Inventory;
using Corvane::Players::PlayerHandler;

// Inventories are built here either from five parallel lists at once or item by item, and the item
// list is then compared with the record lists the inventory keeps beside it. The fixture adds one
// weapon, id 11, to the catalogue, so any other id is unknown to it. The last test also creates a
// PlayerHandler, because the room check takes its limit from the loaded player and not from the
// inventory.
class InventoryTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        LinearExperienceTable(10);
        EquipmentConfig weapon;
        weapon.Id = 11;
        weapon.Slot = EquipmentSlot::Weapon;
        weapon.BaseItemLevel = 10;
        weapon.ConstantEffects = {{AttributeIndex::Health, 2.0f}};
        items->EquipmentList.push_back(weapon);
    }

    // -9 marks an item without a catalogue object and cannot be confused with -1, which marks an
    // empty entry in the record.
    static std::vector<int> Ids(const Inventory& inventory) {
        std::vector<int> ids;
        for (const InventoryItem& item : inventory.Items) ids.push_back(item.Object != nullptr ? item.Object->Id : -9);
        return ids;
    }
    // Returns the length of the id list and checks that the other four match it. An absent list
    // among those four counts as 99 and an absent id list as 0, so a record that was never built
    // fails the checks instead of passing as empty.
    static std::size_t RecordSize(const Inventory& inventory) {
        const std::size_t size = inventory.ItemIds() ? inventory.ItemIds()->size() : 0;
        EXPECT_EQ(inventory.ItemInstanceIds() ? inventory.ItemInstanceIds()->size() : 99, size);
        EXPECT_EQ(inventory.ItemUpgradeLevels() ? inventory.ItemUpgradeLevels()->size() : 99, size);
        EXPECT_EQ(inventory.ItemUsedMinerals() ? inventory.ItemUsedMinerals()->size() : 99, size);
        EXPECT_EQ(inventory.ItemPositions() ? inventory.ItemPositions()->size() : 99, size);
        return size;
    }
};

TEST_F(InventoryTest, SetInventoryBuildsAnItemForEachEntryButAnEmptyOneAndKeepsEveryEntryInItsRecord) {
    Inventory inventory;
    // A leftover that the record replaces.
    inventory.CreateItem(InventoryItem{}, false);

    inventory.SetInventory(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(inventory.Items.empty());
    ASSERT_TRUE(inventory.ItemIds().has_value()) << "five absent lists leave empty lists, not none";
    EXPECT_EQ(RecordSize(inventory), 0u);

    // The middle entry makes no item, so positions in Items and in the lists drift apart: Items[1]
    // comes from entry 2, with instance 72 and place 2.
    const std::vector<int> ids{11, -1, 999};
    const std::vector<int> instances{70, 0, 72};
    const std::vector<int> levels{1, 0, 3};
    const std::vector<std::vector<int>> minerals{{}, {}, {4}};
    const std::vector<int> positions{0, 1, 2};
    inventory.SetInventory(&ids, &instances, &levels, &minerals, &positions);
    EXPECT_EQ(Ids(inventory), (std::vector<int>{11, -9})) << "-1 yields no item; an id the catalogue lacks is kept bare";
    EXPECT_EQ(RecordSize(inventory), 3u);
    EXPECT_EQ(*inventory.ItemIds(), ids);
    const InventoryItem& weapon = inventory.Items[0];
    EXPECT_EQ(weapon.InstanceId, 70);
    EXPECT_EQ(weapon.Position, 0);
    EXPECT_EQ(weapon.UpgradeLevel, 1);
    // Its health counts at the upgraded item level: 2 x (10 + 10), not the 2 x 10 of a new one.
    ASSERT_EQ(weapon.Effects.size(), 1u);
    EXPECT_FLOAT_EQ(weapon.Effects[0].Value, 40.0f);
    const InventoryItem& unknown = inventory.Items[1];
    EXPECT_EQ(unknown.InstanceId, 72);
    EXPECT_EQ(unknown.Position, 2);
    EXPECT_EQ(unknown.UpgradeLevel, 3);
    EXPECT_EQ(unknown.UsedMinerals, std::vector<int>{4});
}

TEST_F(InventoryTest, TheRecordFollowsStoredAndRemovedItemsAndAnUnknownInstanceRemovesNothing) {
    Inventory inventory;
    const EquipmentConfig* weapon = items->EquipmentById(11);
    // Position -1 asks for the first free place, so instance 5 gets place 0 and instance 6, stored
    // next, gets place 1.
    inventory.CreateItem(weapon, 5, std::nullopt, 0, -1, true);
    EXPECT_EQ(RecordSize(inventory), 1u) << "the first stored item builds the record";
    inventory.CreateItem(weapon, 6, std::nullopt, 2, -1, true);
    inventory.CreateItem(weapon, 7, std::nullopt, 0, -1, false);
    EXPECT_EQ(inventory.Count(), 2) << "an item made but not stored";
    EXPECT_EQ(*inventory.ItemInstanceIds(), (std::vector<int>{5, 6}));
    EXPECT_EQ(*inventory.ItemUpgradeLevels(), (std::vector<int>{0, 2}));

    // Neither call finds anything to remove. Instance 5 is in the list, yet RemoveItem(5) leaves
    // it there, so the int overload does not take an instance id.
    InventoryItem stranger;
    stranger.InstanceId = 99;
    inventory.RemoveItem(stranger);
    inventory.RemoveItem(5);
    EXPECT_EQ(inventory.Count(), 2);
    EXPECT_EQ(RecordSize(inventory), 2u);

    // The inventory's own item may be handed in: its instance is read before the list moves.
    inventory.RemoveItem(inventory.Items[0]);
    ASSERT_EQ(inventory.Count(), 1);
    EXPECT_EQ(inventory.Items[0].InstanceId, 6);
    EXPECT_EQ(*inventory.ItemInstanceIds(), std::vector<int>{6});
    // The item that stays keeps place 1 although place 0 is now free: removal does not close the
    // gap.
    EXPECT_EQ(*inventory.ItemPositions(), std::vector<int>{1});
}

TEST_F(InventoryTest, NewItemsFitWhileTheLoadedPlayersInventorySizeHoldsThem) {
    unit->InventoryBaseSlots = 30;
    unit->InventoryMaxSlots = 60;
    Inventory inventory;
    // In this overload the false is not the store flag of the longer one: each call does add an
    // item, which brings the list to 29.
    for (int i = 0; i < 29; ++i) inventory.CreateItem(InventoryItem{}, false);
    EXPECT_FALSE(inventory.CanAddNewItem(1)) << "no player loaded";

    // The same inventory with the same 29 items was refused just before; adding the handler is
    // what supplies a current player and with it a size of 30.
    auto* handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
    ASSERT_EQ(PlayerHandler::CurrentPlayer(), handler->Player.get());
    EXPECT_TRUE(inventory.CanAddNewItem(1)) << "29 of 30";
    EXPECT_FALSE(inventory.CanAddNewItem(2));
    inventory.CreateItem(InventoryItem{}, false);
    EXPECT_FALSE(inventory.CanAddNewItem(1)) << "30 of 30";
    // Adding nothing still fits a full inventory, since 30 + 0 does not exceed 30.
    EXPECT_TRUE(inventory.CanAddNewItem(0));
}

}  // namespace
}  // namespace ItemsTests
