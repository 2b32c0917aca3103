/*
 * Declares the lair's requests behind the ILairServer interface, so screens can act without
 * knowing the player service. The calls return nothing; the outcome arrives through done or, where
 * there is one, failed. The class keeps no state and does not stop a second request while one is
 * under way, so a screen that needs that has to hold its own gate.
 */
#pragma once

#include "screens/lair/ILairServer.h"

namespace Corvane::Lair {

// The lair's actions through the player service, for the loaded player. Without a service or a
// player nothing is sent and nothing is called back.
class LairServer final : public ILairServer {
public:
    void RemoveBoss(int bossId, Done done) override;
    void BuyBossSlot(Done done) override;
    void AddBoss(const std::string& bossName, const Units::UnitType& type, BossAnswer done) override;
    // failed runs before the error popup is shown, and may be empty.
    void RenameBoss(int bossId, const std::string& newName, Done done, Done failed) override;
    void UpdateAvatar(int avatarId, Done done) override;
    void SendFeedback(const std::string& message, Done done) override;
    void IncreaseBossRank(int bossId, Done done) override;
    void UnlockActiveSkill(int bossId, int skillId, Done done) override;
    void UnlockPassiveSkill(int bossId, int skillId, Done done) override;
    void UpgradePassiveSkill(int bossId, int skillId, Done done) override;
    void SwitchUnlockedActiveSkill(int bossId, int newSkillId, int oldSkillId, Done done) override;
    void ResetSkills(int bossId, Done done) override;
    // oldItem is the piece being replaced, or empty when there is none; skin selects the skin
    // requests.
    void EquipItem(int bossId, const POCO::Item& newItem, const std::optional<POCO::Item>& oldItem, bool skin,
                   Done done, Done failed) override;
    void UnequipItem(int bossId, const POCO::Item& item, bool skin, Done done, Done failed) override;
    // Either list may be empty, but with both empty nothing is sent.
    void SellItems(const std::vector<POCO::Item>& fromInventory, int bossId,
                   const std::vector<POCO::Item>& fromEquipment, Done done) override;
    // The pairs are mineral id, then quantity; done receives the crafted item's instance id.
    void CraftItem(const POCO::Item& item, const std::vector<std::pair<int, int>>& mineralsToDiscount,
                   CraftAnswer done, Done failed) override;
    void HandleOverloadedItems(const std::vector<int>& soldFromInventoryInstanceIds,
                               const std::vector<int>& addInstanceIds, Done done) override;
};

}  // namespace Corvane::Lair
