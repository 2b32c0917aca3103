/*
 * Fills a formatter table with the types that the inventory, equipment, crafting and potion
 * traffic uses. One function covers the records the server sends, the other the requests together
 * with the records they carry. Neither keeps state: each writes only to the table it is given, one
 * row per type named. Fifteen types appear in both functions, so calling both on one table adds
 * those types twice.
 */
#include "net/records/inventory/InventoryRecordRows.h"

#include <cstdint>

#include "net/records/inventory/AddItemToInventoryTO.h"
#include "net/records/inventory/BuyPotionTO.h"
#include "net/records/inventory/BuyTemporaryBoostTO.h"
#include "net/records/inventory/CraftItemTO.h"
#include "net/records/inventory/DecrementPotionTO.h"
#include "net/records/inventory/EquipItemTO.h"
#include "net/records/inventory/EquipmentElement.h"
#include "net/records/inventory/EquipmentInfo.h"
#include "net/records/inventory/EquipmentSource.h"
#include "net/records/inventory/EquipmentTier.h"
#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/IncrementPotionTO.h"
#include "net/records/inventory/Item.h"
#include "net/records/inventory/ItemRarity.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/MineralFragment.h"
#include "net/records/inventory/MineralFragmentDate.h"
#include "net/records/inventory/OverloadedItems.h"
#include "net/records/inventory/Potion.h"
#include "net/records/inventory/PowerUp.h"
#include "net/records/inventory/PowerUpType.h"
#include "net/records/inventory/RemoveItemFromInventoryTO.h"
#include "net/records/inventory/SellItemsFromEquipmentTO.h"
#include "net/records/inventory/SellItemsFromInventoryAndEquipmentTO.h"
#include "net/records/inventory/SellItemsFromInventoryTO.h"
#include "net/records/inventory/SwitchItemPositionTO.h"
#include "net/records/inventory/SwitchItemsPositionTO.h"
#include "net/records/inventory/SwitchedEquipedItemTO.h"
#include "net/records/inventory/UnequipItemTO.h"

namespace Corvane::Network::Records {

// Adds nineteen rows: five list types, five enums and nine records. A new record gets no row from
// here until a line names it.
void AddInventoryServerRecordRows(Wire::FormatterTable& table) {
    // A list and its element are distinct types with a row each, which is why Item appears here
    // and again on its own below.
    table.Add<Wire::List<std::shared_ptr<POCO::Item>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Fragment>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Mineral>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::MineralFragment>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Potion>>>();
    table.Add<POCO::EquipmentSource>();
    table.Add<POCO::EquipmentTier>();
    table.Add<POCO::EquipmentElement>();
    table.Add<POCO::ItemRarity>();
    // PowerUpType, MineralFragmentDate, EquipmentInfo and PowerUp are added only by this function;
    // the request function leaves them out.
    table.Add<POCO::PowerUpType>();
    table.Add<POCO::Potion>();
    table.Add<POCO::MineralFragment>();
    table.Add<POCO::MineralFragmentDate>();
    table.Add<POCO::Item>();
    table.Add<POCO::Fragment>();
    table.Add<POCO::Mineral>();
    // EquipmentInfo also holds a UnitType, and PowerUp a CurrencyType; neither function here adds
    // a row for those two.
    table.Add<POCO::EquipmentInfo>();
    table.Add<POCO::OverloadedItems>();
    table.Add<POCO::PowerUp>();
}

// Adds thirty rows: the fifteen types shared with the server function, then fifteen requests. The
// shared types are written out again instead of being taken from the other function, so a type
// needed on both sides has to be named in both.
void AddInventoryRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<POCO::Item>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Fragment>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Mineral>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Potion>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::MineralFragment>>>();
    table.Add<POCO::ItemRarity>();
    table.Add<POCO::EquipmentTier>();
    table.Add<POCO::EquipmentSource>();
    table.Add<POCO::EquipmentElement>();
    table.Add<POCO::Item>();
    table.Add<POCO::Fragment>();
    table.Add<POCO::Mineral>();
    table.Add<POCO::Potion>();
    table.Add<POCO::OverloadedItems>();
    table.Add<POCO::MineralFragment>();
    // From here on come the requests themselves. Those such as UnequipItemTO or
    // SellItemsFromInventoryTO hold an Item or a list of Items, whose rows are added above.
    table.Add<TO::Craft::CraftItemTO>();
    table.Add<TO::Equipment::EquipItemTO>();
    table.Add<TO::Equipment::SwitchedEquipedItemTO>();
    table.Add<TO::Equipment::UnequipItemTO>();
    table.Add<TO::Inventory::AddItemToInventoryTO>();
    table.Add<TO::Inventory::RemoveItemFromInventoryTO>();
    table.Add<TO::Inventory::SellItemsFromEquipmentTO>();
    table.Add<TO::Inventory::SellItemsFromInventoryAndEquipmentTO>();
    table.Add<TO::Inventory::SellItemsFromInventoryTO>();
    table.Add<TO::Inventory::SwitchItemPositionTO>();
    table.Add<TO::Inventory::SwitchItemsPositionTO>();
    table.Add<TO::Potions::BuyPotionTO>();
    table.Add<TO::Potions::BuyTemporaryBoostTO>();
    table.Add<TO::Potions::DecrementPotionTO>();
    table.Add<TO::Potions::IncrementPotionTO>();
}

}  // namespace Corvane::Network::Records
