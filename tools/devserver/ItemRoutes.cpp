#include <algorithm>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "Answers.h"
#include "ContentConfiguration.h"
#include "FriendLists.h"
#include "GainBonuses.h"
#include "ServerClock.h"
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
#include "items/formulas/ValuesUtil.h"
#include "platform/time/DateTime.h"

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
        TAnswer answer{};
        // An edit that prices from the content is handed the request's context too, and one that
        // pays, the answer it fills.
        if constexpr (std::is_invocable_v<Edit, const TRequest&, POCO::PlayerModel&, RequestContext&, TAnswer&>) {
            applied = edit(*request, *player, context, answer);
        } else if constexpr (std::is_invocable_v<Edit, const TRequest&, POCO::PlayerModel&, RequestContext&>) {
            applied = edit(*request, *player, context);
        } else {
            applied = edit(*request, *player);
        }
        if (!applied) return Reply::Text(400, action + " does not apply to this player");
        if (!context.Db->SavePlayer(*player->Id, Wire::MessagePackSerializer::Serialize(*player, Answers::Resolver()))) {
            return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(Answers::Write(std::move(answer), context.Answer));
    });
}

// What one sold piece pays: its catalogue selling value raised, as the client prices each piece it
// shows and adds, by the friends' gold share and the gold event of the server's day.
class PiecePrices {
public:
    PiecePrices(const RequestContext& context, const std::string& playerId)
        : values_(context.ContentDir),
          bonus_(GainBonuses::Gold(context.ContentDir,
                                   static_cast<int>(FriendLists::Ids(*context.Db, FriendLists::List::Friends, playerId).size()),
                                   Platform::DateTime(ServerClock::NowTicks(), Platform::DateTimeKind::Utc))) {}
    std::int64_t Of(std::int32_t itemId) const {
        return Corvane::Units::Items::ValuesUtil::ApplyBonus(values_.Of(itemId), bonus_);
    }

private:
    ContentConfiguration::SellingValues values_;
    float bonus_;
};

// A sale: each piece named leaves the list it is named from, and the player is paid the piece's
// price from the stored piece (the game sends no total, and the id a request puts on a piece is not
// the piece). A piece named twice, or one the list does not hold, refuses the whole sale.
struct SoldFrom {
    ItemList* List;
    const ItemList* Named;
};
bool Sell(POCO::PlayerModel& player, std::initializer_list<SoldFrom> parts, const RequestContext& context) {
    std::set<std::int32_t> named;
    for (const auto& part : parts) {
        if (!*part.Named) continue;
        for (const auto& item : **part.Named) {
            if (!item || !named.insert(item->InstanceId).second || !HoldsInstance(*part.List, item->InstanceId)) return false;
        }
    }
    const PiecePrices values(context, *player.Id);
    std::int64_t total = 0;
    // The pieces sold count here, as the client counts them, not from a saved record.
    for (const auto& part : parts) {
        if (!*part.Named) continue;
        for (const auto& item : **part.Named) {
            const auto sold = PlayerRecordEdits::Take(*part.List, item->InstanceId);
            total += values.Of(sold->Id);
            RecordRules::Count(player.SoldItemsLifeTime, 1);
        }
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
// stored player as the client mirrors them; a sale is paid from the content's item catalogue.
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
                                                return Sell(p, {{&p.Inventory, &r.Items}}, c);
                                            });
    AddItemAction<SellItemsFromEquipmentTO>(router, "sell_items_from_equipment",
                                            [](const SellItemsFromEquipmentTO& r, POCO::PlayerModel& p, RequestContext& c) {
                                                auto boss = PlayerRecordEdits::BossOf(p, r.BossId);
                                                return boss && Sell(p, {{&boss->EquippedItems, &r.Items}}, c);
                                            });
    AddItemAction<SellItemsFromInventoryAndEquipmentTO>(
        router, "sell_items_from_inventory_and_equipment",
        [](const SellItemsFromInventoryAndEquipmentTO& r, POCO::PlayerModel& p, RequestContext& c) {
            auto boss = PlayerRecordEdits::BossOf(p, r.BossId);
            return boss && Sell(p, {{&p.Inventory, &r.ItemsFromInventory}, {&boss->EquippedItems, &r.ItemsFromEquipment}},
                                c);
        });
    // The settling of the inventory-full popup: the inventory pieces named as sold leave it, the
    // pending pieces named to be added join it, and the other pending ones were sold in the popup
    // (it lets the player part with a pending piece no other way). Every piece sold pays the
    // price of the stored piece, answered as the reward's gold the client adds.
    // A piece named twice, or one the inventory or the overflow does not hold, refuses it all.
    AddItemAction<TO::Level::HandleOverloadedItemTO, POCO::RewardInfo>(
        router, "handle_overloaded_items",
        [](const TO::Level::HandleOverloadedItemTO& r, POCO::PlayerModel& p, RequestContext& context, POCO::RewardInfo& reward) {
            const ItemList none;
            const ItemList& pending = p.OverloadedItems ? p.OverloadedItems->Items : none;
            std::set<std::int32_t> named;
            const auto allHeld = [&](const Wire::List<std::int32_t>& ids, const ItemList& from) {
                return !ids || std::all_of(ids->begin(), ids->end(), [&](std::int32_t id) {
                    return named.insert(id).second && HoldsInstance(from, id);
                });
            };
            if (!allHeld(r.SoldItemsFromInventoryInstanceIds, p.Inventory) || !allHeld(r.ItemsToAddInstanceIds, pending)) return false;
            const PiecePrices values(context, *p.Id);
            std::int64_t gold = 0;
            if (r.SoldItemsFromInventoryInstanceIds) {
                for (auto id : *r.SoldItemsFromInventoryInstanceIds) gold += values.Of(PlayerRecordEdits::Take(p.Inventory, id)->Id);
                RecordRules::Count(p.SoldItemsLifeTime, static_cast<std::int64_t>(r.SoldItemsFromInventoryInstanceIds->size()));
            }
            if (p.OverloadedItems && p.OverloadedItems->Items) {
                for (auto& item : *p.OverloadedItems->Items) {
                    if (!item) continue;
                    const std::vector<std::int32_t> keptNone;
                    const auto& kept = r.ItemsToAddInstanceIds ? *r.ItemsToAddInstanceIds : keptNone;
                    if (std::find(kept.begin(), kept.end(), item->InstanceId) != kept.end()) {
                        PlayerRecordEdits::Put(p.Inventory, std::move(item));
                    } else {
                        gold += values.Of(item->Id);
                        RecordRules::Count(p.SoldItemsLifeTime, 1);
                    }
                }
            }
            p.OverloadedItems.reset();
            if (!RecordRules::Add(p.SoftCurrency, gold)) return false;
            reward.SoftCurrency = static_cast<std::int32_t>(gold);
            return true;
        });
}

}  // namespace DevServer
