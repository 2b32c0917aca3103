/*
 * Sends the lair's actions to the player service under the loaded player's id and brings the
 * answers back to the screens. Most methods follow one path: Service finds the player and the
 * service and fills in the id, then the matching service call takes the callbacks. Items and
 * minerals are copied into shared records first, and answers that carry a model are reduced to
 * what the screen needs. Overloaded items take another path, through the player handler.
 */
#include "screens/lair/LairServer.h"

#include "net/service/PlayerService.h"
#include "net/service/RequestServices.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/BossUtil.h"
#include "player/model/BossModelExtensionMethods.h"
#include "screens/lair/LairPlayer.h"

namespace Corvane::Lair {

using Assets::Scripts::Service::PlayerService;

namespace {
// The service and the player's id, or null when either is missing.
PlayerService* Service(std::string& playerId) {
    // The player comes from LairPlayer, so a test scene's Override is the one whose id is sent.
    auto* player = LairPlayer::Get();
    auto* service = PlayerService::Instance();
    // On null the id is left untouched, so callers must test the pointer before they use the id.
    // In the one-line callers the if condition runs first, which fills the id in time for the
    // call.
    if (player == nullptr || service == nullptr) return nullptr;
    playerId = player->Id;
    return service;
}

// The service's refusal as the screen's `failed`. Without one the business-error popup takes the
// refusal as before; `failed` carries the screen's own guard, so a refusal after the screen is gone
// runs nothing.
PlayerService::Errors Refusal(ILairServer::Done failed) {
    // An empty handler, not one that does nothing, is what leaves the refusal to the popup.
    if (!failed) return nullptr;
    // The error itself is dropped; the screen learns that the request was refused, not why.
    return PlayerService::Errors([failed](Network::Service::BusinessErrors) { failed(); });
}
}  // namespace

void LairServer::RemoveBoss(int bossId, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->RemoveBoss(id, bossId, std::move(done));
}

void LairServer::BuyBossSlot(Done done) {
    std::string id;
    if (auto* s = Service(id)) s->BuyBossSlot(id, std::move(done));
}

void LairServer::AddBoss(const std::string& bossName, const Units::UnitType& type, BossAnswer done) {
    std::string id;
    auto* s = Service(id);
    if (s == nullptr) return;
    // The screen's unit type is turned into the record's type for the request, and the returned
    // boss record is turned back into boss information for the screen.
    s->AddBoss(id, bossName, Players::BossUtil::GetPOCOUnitType(type),
               PlayerService::Answer<POCO::BossModel>([done](const std::shared_ptr<POCO::BossModel>& model) {
                   // An answer without a model calls nothing, so done can rely on a boss that was
                   // really read.
                   if (model == nullptr) return;
                   done(Players::BossModelExtensionMethods::GetBossInformation(*model, true));
               }),
               nullptr);
}

void LairServer::RenameBoss(int bossId, const std::string& newName, Done done, Done failed) {
    std::string id;
    auto* s = Service(id);
    if (s == nullptr) return;
    // The screen is told first, then the refusal takes the popup the pipeline would have shown.
    PlayerService::Errors refused;
    // Without failed, refused stays empty and the usual popup handling applies. With it, this
    // handler replaces that handling, so it has to show the popup itself or the player would see
    // no reason for the refusal.
    if (failed) {
        refused = PlayerService::Errors([failed](Network::Service::BusinessErrors error) {
            failed();
            if (auto* popups = Network::Service::RequestServices::ErrorPopups) popups->ShowBusinessErrorPopupAndQuit(error);
        });
    }
    s->RenameBoss(id, bossId, newName, std::move(done), std::move(refused));
}

void LairServer::UpdateAvatar(int avatarId, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->UpdateAvatar(id, avatarId, std::move(done));
}

void LairServer::SendFeedback(const std::string& message, Done done) {
    std::string id;
    if (auto* s = Service(id)) {
        // The handler is there but does nothing, so a refused feedback message passes silently.
        // Passing an empty one instead would bring up the business-error popup.
        s->SendFeedback(id, message, std::move(done), PlayerService::Errors([](Network::Service::BusinessErrors) {}));
    }
}

void LairServer::IncreaseBossRank(int bossId, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->IncreaseBossRank(id, bossId, std::move(done), nullptr);
}

void LairServer::UnlockActiveSkill(int bossId, int skillId, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->UnlockActiveSkill(id, bossId, skillId, std::move(done));
}

void LairServer::UnlockPassiveSkill(int bossId, int skillId, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->UnlockPassiveSkill(id, bossId, skillId, std::move(done));
}

void LairServer::UpgradePassiveSkill(int bossId, int skillId, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->UpgradePassiveSkill(id, bossId, skillId, std::move(done));
}

// The new skill comes before the old one, and both are plain ints: swapping them compiles and asks
// for the opposite switch.
void LairServer::SwitchUnlockedActiveSkill(int bossId, int newSkillId, int oldSkillId, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->SwitchUnlockedActiveSkill(id, bossId, newSkillId, oldSkillId, std::move(done));
}

void LairServer::ResetSkills(int bossId, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->ResetSkills(id, bossId, std::move(done));
}

namespace {
// Copies the items into shared records, the form the service takes, so the request does not depend
// on the caller's list after the call. Order and duplicates are kept.
std::vector<std::shared_ptr<POCO::Item>> Records(const std::vector<POCO::Item>& items) {
    std::vector<std::shared_ptr<POCO::Item>> records;
    records.reserve(items.size());
    for (const auto& i : items) records.push_back(std::make_shared<POCO::Item>(i));
    return records;
}
}  // namespace

// Picks one of four service calls from two choices: skin or item, and with or without a piece to
// replace. For example, a skin put into an empty slot has skin true and no oldItem, and goes to
// the shorter EquipItemSkin call.
void LairServer::EquipItem(int bossId, const POCO::Item& newItem, const std::optional<POCO::Item>& oldItem, bool skin,
                           Done done, Done failed) {
    std::string id;
    auto* s = Service(id);
    if (s == nullptr) return;
    auto next = std::make_shared<POCO::Item>(newItem);
    // Built once before the branches. Moving done and refused in each branch is fine because a
    // single branch runs.
    auto refused = Refusal(std::move(failed));
    if (oldItem) {
        auto old = std::make_shared<POCO::Item>(*oldItem);
        if (skin) {
            s->EquipItemSkin(id, bossId, next, old, std::move(done), std::move(refused));
        } else {
            s->EquipItem(id, bossId, next, old, std::move(done), std::move(refused));
        }
    } else if (skin) {
        s->EquipItemSkin(id, bossId, next, std::move(done), std::move(refused));
    } else {
        s->EquipItem(id, bossId, next, std::move(done), std::move(refused));
    }
}

void LairServer::UnequipItem(int bossId, const POCO::Item& item, bool skin, Done done, Done failed) {
    std::string id;
    auto* s = Service(id);
    if (s == nullptr) return;
    auto record = std::make_shared<POCO::Item>(item);
    // A skin and an item are taken off through different service calls, so the flag must match
    // what the record is.
    if (skin) {
        s->UnequipItemSkin(id, bossId, record, std::move(done), Refusal(std::move(failed)));
    } else {
        s->UnequipItem(id, bossId, record, std::move(done), Refusal(std::move(failed)));
    }
}

void LairServer::SellItems(const std::vector<POCO::Item>& fromInventory, int bossId,
                           const std::vector<POCO::Item>& fromEquipment, Done done) {
    std::string id;
    auto* s = Service(id);
    // With nothing to sell no request goes out and done is not called, so a caller that waits for
    // done must check for an empty selection first.
    if (s == nullptr || (fromInventory.empty() && fromEquipment.empty())) return;
    // The request depends on where the items lie: two from the inventory and none worn use the
    // inventory call, none and one the equipment call, two and one the combined call. bossId
    // matters just for the last two, as it names the wearer.
    if (fromEquipment.empty()) {
        // The total only serves the offline mock; the records carry 0 and the server prices the items.
        s->SellItemsFromInventory(id, Records(fromInventory), 0, std::move(done));
    } else if (fromInventory.empty()) {
        s->SellItemsFromEquipment(id, bossId, Records(fromEquipment), std::move(done));
    } else {
        s->SellItemsFromInventoryAndEquipment(id, Records(fromInventory), bossId, Records(fromEquipment),
                                              std::move(done));
    }
}

void LairServer::CraftItem(const POCO::Item& item, const std::vector<std::pair<int, int>>& mineralsToDiscount,
                           CraftAnswer done, Done failed) {
    std::string id;
    auto* s = Service(id);
    if (s == nullptr) return;
    std::vector<std::shared_ptr<POCO::Mineral>> minerals;
    // Each pair is a mineral id and the quantity to take, so {4, 10} becomes a record with Id 4
    // and Quantity 10. Pairs are not merged or checked: an id listed twice is sent twice.
    for (const auto& [mineralId, quantity] : mineralsToDiscount) {
        auto m = std::make_shared<POCO::Mineral>();
        m->Id = mineralId;
        m->Quantity = quantity;
        minerals.push_back(std::move(m));
    }
    s->CraftItem(id, std::make_shared<POCO::Item>(item), 0, minerals,
                 PlayerService::Answer<POCO::Item>([done](const std::shared_ptr<POCO::Item>& answer) {
                     // The screen gets the new item's instance id, not the item. An answer without
                     // an item calls neither done nor failed.
                     if (answer != nullptr) done(answer->InstanceId);
                 }),
                 Refusal(std::move(failed)));
}

void LairServer::HandleOverloadedItems(const std::vector<int>& soldFromInventoryInstanceIds,
                                       const std::vector<int>& addInstanceIds, Done done) {
    // This goes through the player handler instead of Service, so LairPlayer's Override plays no
    // part. Without a handler nothing is sent and done is not called.
    auto* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr) return;
    // The handler's own callback holds no target: the guarded one decides whether anything runs.
    handler->HandleOverloadedItems(std::vector<std::int32_t>(soldFromInventoryInstanceIds.begin(),
                                                             soldFromInventoryInstanceIds.end()),
                                   std::vector<std::int32_t>(addInstanceIds.begin(), addInstanceIds.end()),
                                   [done = std::move(done)] { done(); });
}

}  // namespace Corvane::Lair
