#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include "items/UnitType.h"
#include "net/records/inventory/Item.h"
#include "net/service/RequestCallback.h"

namespace Corvane::Units::Items {
class BossInformation;
}

namespace Corvane::Lair {

// The player actions the lair screens send. Each returns at once; its callback runs only when the
// server accepts (a refusal ends in the request pipeline's own error popup), and never once the
// callback's target object is gone. The player's id is the implementation's.
class ILairServer {
public:
    using Done = Network::Service::RequestCallback<>;
    using BossAnswer = Network::Service::RequestCallback<const std::shared_ptr<Units::Items::BossInformation>&>;

    virtual ~ILairServer() = default;

    virtual void RemoveBoss(int bossId, Done done) = 0;
    virtual void BuyBossSlot(Done done) = 0;
    // The answer's boss, converted to the client model.
    virtual void AddBoss(const std::string& bossName, const Units::UnitType& type, BossAnswer done) = 0;
    // `failed` hears a refusal, which still takes the business-error popup (a name the server holds
    // taken keeps the game running through its configured popup, so the screen must be free again).
    virtual void RenameBoss(int bossId, const std::string& newName, Done done, Done failed) = 0;
    // The player's avatar icon; a server without the action acknowledges nothing.
    virtual void UpdateAvatar(int avatarId, Done done) {
        (void)avatarId;
        (void)done;
    }
    // The player's feedback message; a refusal is dropped without a word. A server without the
    // action acknowledges nothing.
    virtual void SendFeedback(const std::string& message, Done done) {
        (void)message;
        (void)done;
    }
    virtual void IncreaseBossRank(int bossId, Done done) = 0;
    virtual void UnlockActiveSkill(int bossId, int skillId, Done done) = 0;
    virtual void UnlockPassiveSkill(int bossId, int skillId, Done done) = 0;
    virtual void UpgradePassiveSkill(int bossId, int skillId, Done done) = 0;
    virtual void SwitchUnlockedActiveSkill(int bossId, int newSkillId, int oldSkillId, Done done) = 0;
    virtual void ResetSkills(int bossId, Done done) = 0;
    // Equipment of the boss: into a free place (no old item), replacing the old item, or back into
    // the inventory; `skin` sends the skin forms. `failed` runs when the server refuses, so the
    // screen can give back the piece it held out and take requests again.
    virtual void EquipItem(int bossId, const POCO::Item& newItem, const std::optional<POCO::Item>& oldItem, bool skin,
                           Done done, Done failed) = 0;
    virtual void UnequipItem(int bossId, const POCO::Item& item, bool skin, Done done, Done failed) = 0;
    // One sale of inventory items, equipped items of the boss, or both; the server prices them.
    virtual void SellItems(const std::vector<POCO::Item>& fromInventory, int bossId,
                           const std::vector<POCO::Item>& fromEquipment, Done done) = 0;
    // A craft of `item` (its recipe id and alloy) that uses up the (mineral id, quantity) pairs; the
    // answer is the new piece's instance id. `failed` runs when the server refuses, so the screen
    // can unlock itself.
    using CraftAnswer = Network::Service::RequestCallback<int>;
    virtual void CraftItem(const POCO::Item& item, const std::vector<std::pair<int, int>>& mineralsToDiscount,
                           CraftAnswer done, Done failed) = 0;
    // The outcome of the inventory-full popup; `done` follows once the answer's reward is applied.
    virtual void HandleOverloadedItems(const std::vector<int>& soldFromInventoryInstanceIds,
                                       const std::vector<int>& addInstanceIds, Done done) = 0;

    // The one installed by the composition root; null in a scene without a server.
    static inline ILairServer* Current = nullptr;
};

}  // namespace Corvane::Lair
