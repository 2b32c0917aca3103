/*
 * Puts won minions, formations, upgrade boxes and currencies into the current player's data and
 * keeps three places in step: the record lists of MultiplayerData, the inventory built over them,
 * and the item badges. The add methods fetch the inventory through Inventory, which builds it when
 * needed, and then run Append. Without a player or its multiplayer data they change nothing, while
 * GiveChestCurrencies needs only the player.
 */
#include "game/MultiplayerRewards.h"

#include "core/registry/Alias.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/MultiplayerDataExtensions.h"
#include "pvp/match/MultiplayerInventory.h"
#include "platform/engine/GameObject.h"
#include "social/notifications/MultiplayerNotificationIconItem.h"
#include "social/notifications/NotificationManager.h"

namespace Corvane::Game {

namespace Records = POCO::Multiplayer;

namespace {
Players::Player* ThePlayer() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

void Badge(int id, Records::ClassType type) {
    if (auto* notifications = Notifications::NotificationManager::Instance())
        notifications->AddItemNotification(std::make_shared<Notifications::MultiplayerItemCollectedNotification>(id, type));
}

// Appends each record to the player's list, offers it to the inventory at its new place, and badges it.
template <class Record, class Offer>
void Append(Wire::List<std::shared_ptr<Record>>& list, const Wire::List<std::shared_ptr<Record>>& added, Records::ClassType type,
            Offer offer) {
    // An absent list of additions leaves the player's list untouched, even if that is absent too.
    if (!added) return;
    if (!list) list.emplace();
    for (const auto& record : *added) {
        if (record == nullptr) continue;
        list->push_back(record);
        // The place is the record's index after the push. With 3 records held and {A, null, B}
        // added, A is offered at 3 and B at 4, since the null takes no place.
        offer(*record, static_cast<int>(list->size()) - 1);
        Badge(record->Id, type);
    }
}
}  // namespace

bool MultiplayerRewards::HasNewItemBadge(int id, Records::ClassType type) {
    if (!Notifications::NotificationManager::HasInstance()) return false;
    return Notifications::NotificationManager::Instance()->HasItemNotification(id, type);
}

void MultiplayerRewards::ShowItemBadge(Platform::GameObject& badge, int id, Records::ClassType type) {
    if (auto* icon = badge.GetComponent<Notifications::MultiplayerNotificationIconItem>()) icon->Set(id, type);
}

Multiplayer::MultiplayerInventory* MultiplayerRewards::Inventory() {
    Players::Player* player = ThePlayer();
    if (player == nullptr || player->MultiplayerData == nullptr) return nullptr;
    // The inventory is kept on the player and built again only if missing or made for another data
    // object. Records added to the same object do not cause a rebuild, which is why Append offers
    // each one.
    if (player->MultiplayerInventory == nullptr || player->MultiplayerInventory->Data() != player->MultiplayerData)
        player->MultiplayerInventory = GetMultiplayerMinions(player->MultiplayerData);
    return player->MultiplayerInventory.get();
}

std::shared_ptr<Multiplayer::MultiplayerInventory> MultiplayerRewards::GetMultiplayerMinions(const std::shared_ptr<Records::MultiplayerData>& data) {
    if (data == nullptr) return nullptr;
    // The player may be converted before the mode's stage of the registry has run.
    if (!Util::Alias::Get<Multiplayer::MultiplayerConfiguration>()) Util::Alias::Cache<Multiplayer::MultiplayerConfigAsset>();
    // Tested apart from the configuration, so only what is missing gets loaded.
    if (!Util::Alias::Get<Multiplayer::ArchetypeCollectionAsset>()) Util::Alias::Cache<Multiplayer::ArchetypeCollectionAsset>();
    return Multiplayer::MultiplayerDataExtensions::GetMultiplayerMinions(data);
}

void MultiplayerRewards::AddMinions(const Wire::List<std::shared_ptr<Records::Minion>>& minions) {
    Players::Player* player = ThePlayer();
    Multiplayer::MultiplayerInventory* inventory = Inventory();
    // A non-null inventory also shows that MultiplayerData is set, so the list can be reached
    // below. It is fetched before the append, so a rebuild does not meet the new records before
    // they are offered.
    if (player == nullptr || inventory == nullptr) return;
    Append(player->MultiplayerData->Minions, minions, Records::ClassType::MINION,
           [inventory](const Records::Minion& minion, int index) { inventory->AddMinion(minion, index); });
}

void MultiplayerRewards::AddFormations(const Wire::List<std::shared_ptr<Records::Formation>>& formations) {
    Players::Player* player = ThePlayer();
    Multiplayer::MultiplayerInventory* inventory = Inventory();
    if (player == nullptr || inventory == nullptr) return;
    Append(player->MultiplayerData->Formations, formations, Records::ClassType::FORMATION,
           [inventory](const Records::Formation& formation, int index) { inventory->AddFormation(formation, index); });
}

void MultiplayerRewards::ReoderInventory() {
    if (Multiplayer::MultiplayerInventory* inventory = Inventory()) inventory->Reorder();
}

void MultiplayerRewards::AddNewContent(const Records::ChestContent& content) {
    Players::Player* player = ThePlayer();
    // Inventory is called here for its check: without multiplayer data the chest's currencies are
    // not given either.
    if (player == nullptr || Inventory() == nullptr) return;
    AddMinions(content.Minions);
    AddFormations(content.Formations);
    // Done once, after both kinds are in, as the add methods do not reorder.
    ReoderInventory();
    GiveChestCurrencies(content);
}

void MultiplayerRewards::GiveChestCurrencies(const Records::ChestContent& content) {
    Players::Player* player = ThePlayer();
    if (player == nullptr) return;
    // Zero or negative amounts are skipped, and each currency has its own call: Coins 50 with
    // HardCurrency 0 makes just this one.
    if (content.Coins > 0) player->GiveCurrencies(0, 0, 0, 0, 0, "multiplayer_chest", true, false, 0, 0, 0, content.Coins);
    if (content.HardCurrency > 0) player->GiveCurrencies(0, content.HardCurrency, 0, 0, 0, "multiplayer_chest", true, false);
}

void MultiplayerRewards::AddNewUpgradeBoxes(const std::vector<std::shared_ptr<Records::UpgradeBox>>& boxes) {
    Players::Player* player = ThePlayer();
    Multiplayer::MultiplayerInventory* inventory = Inventory();
    if (player == nullptr || inventory == nullptr) return;
    // The plain vector is wrapped because Append takes a Wire::List.
    Append(player->MultiplayerData->UpgradeBoxes, Wire::List<std::shared_ptr<Records::UpgradeBox>>(boxes), Records::ClassType::UPGRADE,
           [inventory](const Records::UpgradeBox& box, int index) { inventory->AddUpgradeBox(box, index); });
}

}  // namespace Corvane::Game
