#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/config/ActiveSkillTO.h"
#include "net/records/config/EquipRaceSkillTO.h"
#include "net/records/config/PassiveSkillTO.h"
#include "net/records/config/RemoveBossTO.h"
#include "net/records/config/RenameBossTO.h"
#include "net/records/config/ResetSkillsTO.h"
#include "net/records/config/SwitchEquipedRaceSkillsTO.h"
#include "net/records/config/SwitchUnlockedActiveSkillsTO.h"
#include "net/records/developer/SetBossExperienceTO.h"
#include "net/records/inventory/Item.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/quests_stats/FinishRaidTutorialTO.h"

namespace Assets::Scripts::Service {

// How the offline mock's stored player changes for each player action that has a local answer.
// The edits of the action table read their arguments from the request record the method filled;
// the others take the figures that never travel on the wire. Counts stop at the ends of their
// range instead of wrapping round, and the hard currency never falls below zero.
class PlayerMockEdits {
public:
    static void BuyBossSlot(POCO::PlayerModel& player, const std::string& playerId);
    static void RemoveBoss(POCO::PlayerModel& player, const TO::Bosses::RemoveBossTO& request);
    static void RenameBoss(POCO::PlayerModel& player, const TO::Bosses::RenameBossTO& request);
    static void UnlockPassiveSkill(POCO::PlayerModel& player, const TO::Skills::PassiveSkillTO& request);
    static void UpgradePassiveSkill(POCO::PlayerModel& player, const TO::Skills::PassiveSkillTO& request);
    static void UnlockActiveSkill(POCO::PlayerModel& player, const TO::Skills::ActiveSkillTO& request);
    static void SwitchUnlockedActiveSkill(POCO::PlayerModel& player,
                                          const TO::Skills::SwitchUnlockedActiveSkillsTO& request);
    static void EquipRaceSkill(POCO::PlayerModel& player, const TO::Skills::EquipRaceSkillTO& request);
    static void SwitchEquipedRaceSkills(POCO::PlayerModel& player, const TO::Skills::SwitchEquipedRaceSkillsTO& request);
    static void ResetSkills(POCO::PlayerModel& player, const TO::Skills::ResetSkillsTO& request);
    static void UpgradeInventory(POCO::PlayerModel& player, const std::string& playerId);
    static void FinishInitialTutorial(POCO::PlayerModel& player, const std::string& playerId);
    static void FinishWorldMapTutorial(POCO::PlayerModel& player, const std::string& playerId);
    static void FinishOptionalObjectivesTutorial(POCO::PlayerModel& player, const std::string& playerId);
    static void FinishMailTutorial(POCO::PlayerModel& player, const std::string& playerId);
    static void FinishRaidTutorial(POCO::PlayerModel& player, const TO::Tutorials::FinishRaidTutorialTO& request);
    static void ClearAllBosses(POCO::PlayerModel& player, const std::string& playerId);
    static void SetBossExperience(POCO::PlayerModel& player, const TO::Hacks::SetBossExperienceTO& request);

    // The level actions: the first boss of the id pays the current level's energy (and takes the
    // potion, when one is given).
    static void PlayLevel(POCO::PlayerModel& player, std::int32_t bossId, const std::int32_t* equipedPotionId);
    static void FillEnergy(POCO::PlayerModel& player, std::int32_t bossId, std::int32_t hardCurrencyToDecrement,
                           std::int32_t energyToIncrement);
    // Each sold item leaves the inventory by its own instance, never another copy of the same
    // catalogue item.
    static void SellItemsFromInventory(POCO::PlayerModel& player, const std::vector<std::shared_ptr<POCO::Item>>& items,
                                       std::int32_t totalValue);
    static void AddBoss(POCO::PlayerModel& player, const std::shared_ptr<POCO::BossModel>& boss);
    static void IncrementHardCurrency(POCO::PlayerModel& player, std::int32_t hardCurrencyToAdd);
    static void DecrementHardCurrency(POCO::PlayerModel& player, std::int32_t hardCurrencyToRemove);
    static void ClearPlayerProgression(POCO::PlayerModel& player);
};

}  // namespace Assets::Scripts::Service
