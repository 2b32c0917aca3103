/*
 * Describes one catalogue entry as plain data and reads it from a JSON object whose keys carry the
 * same names as the fields. A row of the achievement panel keeps its own copy of an entry and
 * takes its texts, icon, level and rewards from it.
 */
#pragma once

#include <string>
#include <vector>

#include "items/EquipmentTier.h"
#include "items/UnitClassNew.h"
#include "items/UnitRace.h"
#include "net/records/quests_stats/AchievementType.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Achievements {

// One achievement of the list: what it asks, what comes before it and what it pays.
class AchievementInfo {
public:
    // Achievement ids that must be reached first.
    std::vector<int> PreviousAchievements;
    // The row compares this id to tell whether it still shows the same entry, and sends it when
    // the reward is collected.
    int Id{};
    POCO::Misc::AchievementType Type = POCO::Misc::AchievementType::SoftCurrency;
    // Counted from 1: a row at level 3 lights the first two pips, and the third once the entry is
    // complete.
    int Level = 1;
    // Text keys.
    std::string Title;
    std::string Description;
    std::string SpritePath;
    // The row puts only the first value into the description's {0}.
    std::vector<int> ValueRequired;
    Units::UnitClassNew BossClass{};
    Units::UnitRace BossRace{};
    Units::Items::EquipmentTier EquipTier{};
    bool UniqueBoss{};
    // Amounts before any bonus; the row hides a reward whose amount here is below 1.
    int SoftCurrencyReward{};
    int HardCurrencyReward{};
    int VipPointsReward{};
    int BoosterId{};
    int BoosterQuantity{};
    int BossTitleId{};
};

// The JSON library finds this function by argument-dependent lookup, so it has to stay in the
// namespace of AchievementInfo.
inline void from_json(const nlohmann::json& j, AchievementInfo& a) {
    Platform::Json::RequireObject(j, "AchievementInfo");
    Platform::Json::Read(j, "PreviousAchievements", a.PreviousAchievements);
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Type", a.Type);
    Platform::Json::Read(j, "Level", a.Level);
    Platform::Json::Read(j, "Title", a.Title);
    Platform::Json::Read(j, "Description", a.Description);
    Platform::Json::Read(j, "SpritePath", a.SpritePath);
    Platform::Json::Read(j, "ValueRequired", a.ValueRequired);
    Platform::Json::Read(j, "BossClass", a.BossClass);
    Platform::Json::Read(j, "BossRace", a.BossRace);
    Platform::Json::Read(j, "EquipTier", a.EquipTier);
    Platform::Json::Read(j, "UniqueBoss", a.UniqueBoss);
    Platform::Json::Read(j, "SoftCurrencyReward", a.SoftCurrencyReward);
    Platform::Json::Read(j, "HardCurrencyReward", a.HardCurrencyReward);
    Platform::Json::Read(j, "VipPointsReward", a.VipPointsReward);
    Platform::Json::Read(j, "BoosterId", a.BoosterId);
    Platform::Json::Read(j, "BoosterQuantity", a.BoosterQuantity);
    Platform::Json::Read(j, "BossTitleId", a.BossTitleId);
}

}  // namespace Corvane::Achievements
