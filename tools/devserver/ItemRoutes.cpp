#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Answers.h"
#include "ContentConfiguration.h"
#include "PlayerRecordEdits.h"
#include "RecordRules.h"
#include "Database.h"
#include "Router.h"
#include "net/records/inventory/EquipItemTO.h"
#include "net/records/inventory/SellItemsFromEquipmentTO.h"
#include "net/records/inventory/SellItemsFromInventoryAndEquipmentTO.h"
#include "net/records/inventory/SellItemsFromInventoryTO.h"
#include "net/records/inventory/SwitchedEquipedItemTO.h"
#include "net/records/inventory/UnequipItemTO.h"
#include "net/records/levels/HandleOverloadedItemTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/base/MessagePackSerializer.h"

namespace DevServer {

namespace {

using ItemList = Wire::List<std::shared_ptr<POCO::Item>>;

std::shared_ptr<POCO::PlayerModel> ReadPlayer(const std::vector<std::uint8_t>& stored) {
    if (stored.empty()) return nullptr;
    return Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

bool HoldsInstance(const ItemList& list, std::int32_t instanceId) {
    return list && std::any_of(list->begin(), list->end(), [&](const auto& i) { return i && i->InstanceId == instanceId; });
}

// An item action on one stored player: the record must decode and name a known player; `edit`
// applies it to the loaded record and refuses (stores nothing) when it does not fit the player.
template <class TRequest, class TAnswer = POCO::Misc::ReturnPackage, class Edit>
void AddItemAction(Router& router, const std::string& action, Edit edit) {
    router.Add("POST", "api/player/" + action, [action, edit](RequestContext& context) {
        auto request = Answers::Read<TRequest>(context.Body);
        if (!request || !request->PlayerId) {
            return Reply::Text(400, "the body of " + action + " does not decode as its record");
        }
        const auto editing = context.Db->EditLock();
        auto player = ReadPlayer(context.Db->PlayerById(*request->PlayerId));
        if (!player) return Reply::Text(404, "no player " + *request->PlayerId);
        bool applied = false;
        // An edit that prices from the content is handed the request's context too.
        if constexpr (std::is_invocable_v<Edit, const TRequest&, POCO::PlayerModel&, RequestContext&>) {
            applied = edit(*request, *player, context);
        } else {
            applied = edit(*request, *player);
        }
        if (!applied) return Reply::Text(400, action + " does not apply to this player");
        if (!context.Db->SavePlayer(*player->Id, Wire::MessagePackSerializer::Serialize(*player, Answers::Resolver()))) {
            return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(Answers::Write(TAnswer{}, context.Answer));
    });
}

// Every item of `sold` leaves `list`; refused when one of them is not there.
bool SellFrom(ItemList& list, const ItemList& sold) {
    if (!sold) return true;
    for (const auto& item : *sold) {
        if (!item || !HoldsInstance(list, item->InstanceId)) return false;
    }
    for (const auto& item : *sold) PlayerRecordEdits::Take(list, item->InstanceId);
    return true;
}

// The sale's gold: the catalogue's selling value of each piece sold (the game sends no total).
bool Paid(POCO::PlayerModel& player, const ItemList& sold, const std::string& contentDir) {
    if (!sold) return true;
    std::int64_t total = 0;
    for (const auto& item : *sold) {
        if (item) total += std::max(ContentConfiguration::SellingValue(contentDir, item->Id), 0);
    }
    return RecordRules::Add(player.SoftCurrency, total);
}

// Equips `newItem` from the inventory into the boss's list, the old one (if named) going back.
bool EquipWorn(POCO::PlayerModel& player, std::int32_t bossId, const std::shared_ptr<POCO::Item>& newItem,
               const std::shared_ptr<POCO::Item>& oldItem, ItemList POCO::BossModel::*worn) {
    auto boss = PlayerRecordEdits::BossOf(player, bossId);
    if (!boss || !newItem || !HoldsInstance(player.Inventory, newItem->InstanceId)) return false;
    if (oldItem && !HoldsInstance((*boss).*worn, oldItem->InstanceId)) return false;
    if (oldItem) PlayerRecordEdits::Put(player.Inventory, PlayerRecordEdits::Take((*boss).*worn, oldItem->InstanceId));
    PlayerRecordEdits::Put((*boss).*worn, PlayerRecordEdits::Take(player.Inventory, newItem->InstanceId));
    return true;
}

bool Unequip(POCO::PlayerModel& player, std::int32_t bossId, const std::shared_ptr<POCO::Item>& item,
             ItemList POCO::BossModel::*worn) {
    auto boss = PlayerRecordEdits::BossOf(player, bossId);
    if (!boss || !item || !HoldsInstance((*boss).*worn, item->InstanceId)) return false;
    PlayerRecordEdits::Put(player.Inventory, PlayerRecordEdits::Take((*boss).*worn, item->InstanceId));
    return true;
}

}  // namespace

// The inventory screen's actions: equipping, selling and settling overloaded items change the
// stored player as the client mirrors them. Prices are the client's to show: this server keeps no
// item catalogue, so a sale adds no soft currency to the stored record.
void AddItemRoutes(Router& router) {
    using namespace TO::Equipment;
    using namespace TO::Inventory;
    AddItemAction<EquipItemTO>(router, "equip_item_skin", [](const EquipItemTO& r, POCO::PlayerModel& p) {
        return EquipWorn(p, r.BossId, r.Item, nullptr, &POCO::BossModel::EquippedSkins);
    });
    AddItemAction<SwitchedEquipedItemTO>(router, "switch_equipped_item_skin",
                                         [](const SwitchedEquipedItemTO& r, POCO::PlayerModel& p) {
                                             return EquipWorn(p, r.BossId, r.NewItem, r.OldItem,
                                                              &POCO::BossModel::EquippedSkins);
                                         });
    AddItemAction<UnequipItemTO>(router, "unequip_item_skin", [](const UnequipItemTO& r, POCO::PlayerModel& p) {
        return Unequip(p, r.BossId, r.Item, &POCO::BossModel::EquippedSkins);
    });
    AddItemAction<SellItemsFromInventoryTO>(router, "sell_items_from_inventory",
                                            [](const SellItemsFromInventoryTO& r, POCO::PlayerModel& p, RequestContext& c) {
                                                return SellFrom(p.Inventory, r.Items) && Paid(p, r.Items, c.ContentDir);
                                            });
    AddItemAction<SellItemsFromEquipmentTO>(router, "sell_items_from_equipment",
                                            [](const SellItemsFromEquipmentTO& r, POCO::PlayerModel& p, RequestContext& c) {
                                                auto boss = PlayerRecordEdits::BossOf(p, r.BossId);
                                                return boss && SellFrom(boss->EquippedItems, r.Items) && Paid(p, r.Items, c.ContentDir);
                                            });
    AddItemAction<SellItemsFromInventoryAndEquipmentTO>(
        router, "sell_items_from_inventory_and_equipment",
        [](const SellItemsFromInventoryAndEquipmentTO& r, POCO::PlayerModel& p, RequestContext& c) {
            auto boss = PlayerRecordEdits::BossOf(p, r.BossId);
            return boss && SellFrom(p.Inventory, r.ItemsFromInventory) &&
                   SellFrom(boss->EquippedItems, r.ItemsFromEquipment) && Paid(p, r.ItemsFromInventory, c.ContentDir) &&
                   Paid(p, r.ItemsFromEquipment, c.ContentDir);
        });
    // The pending items named to be added join the inventory; the others, and the inventory items
    // sold in the popup, are gone.
    AddItemAction<TO::Level::HandleOverloadedItemTO, POCO::RewardInfo>(
        router, "handle_overloaded_items", [](const TO::Level::HandleOverloadedItemTO& r, POCO::PlayerModel& p) {
            if (r.SoldItemsFromInventoryInstanceIds) {
                for (auto id : *r.SoldItemsFromInventoryInstanceIds) PlayerRecordEdits::Take(p.Inventory, id);
            }
            if (p.OverloadedItems && p.OverloadedItems->Items && r.ItemsToAddInstanceIds) {
                for (auto id : *r.ItemsToAddInstanceIds) {
                    if (auto item = PlayerRecordEdits::Take(p.OverloadedItems->Items, id)) PlayerRecordEdits::Put(p.Inventory, std::move(item));
                }
            }
            p.OverloadedItems.reset();
            return true;
        });
}

}  // namespace DevServer
