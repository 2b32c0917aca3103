/*
 * Extends the shared balance record with client-only settings and fills both from one flat JSON
 * object. The reader writes inherited and own members alike, so a new member on either side needs
 * its own line there to be loaded. The debug bake takes its grid size, cells per formation and
 * number of slots from here.
 */
#pragma once

#include "pvp/config/BuffConfigJson.h"
#include "pvp/config/LabelGroupStyle.h"
#include "pvp/config/UILeagueConfiguration.h"
#include "net/records/pvp/MultiplayerConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Multiplayer {

// The rules of the player-against-player mode: the shared balance record the server's formulas read,
// and what only the client's screens and battle need.
class MultiplayerConfiguration : public POCO::Multiplayer::MultiplayerConfig {
public:
    // The members declared here with empty braces start at zero or empty until the asset is read.
    int MaxLeague{};
    float CachedActionsSendInterval{};
    int MaxPrestige{};
    // The colours of each league rank, rank 1 first.
    std::vector<UILeagueConfiguration> UILeagueConfig{};
    // The looks of a card's statistic: plain, changed by a merge or a box, raised by buffs.
    LabelGroupStyle DefaultStat{};
    LabelGroupStyle MergeStat{};
    LabelGroupStyle BuffStat{};
    // The battle's floating damage number (a template of the scenes' folder).
    std::string DamageNumberTemplate{};
};

// Values go straight into the target, so an exception part of the way through leaves the keys
// before it already applied.
inline void from_json(const nlohmann::json& j, MultiplayerConfiguration& a) {
    Platform::Json::RequireObject(j, "MultiplayerConfiguration");
    Platform::Json::Read(j, "WinsToChest", a.WinsToChest);
    Platform::Json::Read(j, "WinStreak", a.WinStreak);
    Platform::Json::Read(j, "MaxTimedChestCrowns", a.MaxTimedChestCrowns);
    Platform::Json::Read(j, "MaxTimedChestSlots", a.MaxTimedChestSlots);
    // The debug bake numbers its equipped slots from 0, so 3 here allows SlotId 0, 1 and 2.
    Platform::Json::Read(j, "MaxFormationSlots", a.MaxFormationSlots);
    Platform::Json::Read(j, "OpenChestMinutesTimeWindow", a.OpenChestMinutesTimeWindow);
    Platform::Json::Read(j, "OpenChestHardCurrencyCost", a.OpenChestHardCurrencyCost);
    Platform::Json::Read(j, "UpgradeBaseValue", a.UpgradeBaseValue);
    Platform::Json::Read(j, "UpgradeMultiplier", a.UpgradeMultiplier);
    Platform::Json::Read(j, "SellMultiplier", a.SellMultiplier);
    Platform::Json::Read(j, "SellBuffMultiplier", a.SellBuffMultiplier);
    Platform::Json::Read(j, "FormationCells", a.FormationCells);
    // The debug bake gives no grid cell to two formations, so it needs FormationCells times the
    // number of formations to fit in this: 5 formations of 9 cells need 45, and a grid of 44 is
    // refused.
    Platform::Json::Read(j, "GridCells", a.GridCells);
    Platform::Json::Read(j, "FormationAttackDVRange", a.FormationAttackDVRange);
    Platform::Json::Read(j, "FormationHealthDVRange", a.FormationHealthDVRange);
    Platform::Json::Read(j, "AttackDVRange", a.AttackDVRange);
    Platform::Json::Read(j, "HealthDVRange", a.HealthDVRange);
    Platform::Json::Read(j, "CriticalDVRange", a.CriticalDVRange);
    Platform::Json::Read(j, "SpeedDVRange", a.SpeedDVRange);
    Platform::Json::Read(j, "InitialActiveSkills", a.InitialActiveSkills);
    Platform::Json::Read(j, "MaxActiveSkills", a.MaxActiveSkills);
    Platform::Json::Read(j, "InitialPassiveSkills", a.InitialPassiveSkills);
    Platform::Json::Read(j, "MaxPassiveSkills", a.MaxPassiveSkills);
    Platform::Json::Read(j, "WinXpIncrement", a.WinXpIncrement);
    Platform::Json::Read(j, "LostXpDecrement", a.LostXpDecrement);
    // A missing or null key keeps the list the record already has. A present one replaces it
    // whole, and a value that can't convert to a list of integers throws.
    if (const auto xp = j.find("XpToNextLeague"); xp != j.end() && !xp->is_null()) {
        a.XpToNextLeague = xp->get<std::vector<std::int32_t>>();
    }
    Platform::Json::Read(j, "MaxSkullsPerLeague", a.MaxSkullsPerLeague);
    Platform::Json::Read(j, "SecondsToReducePerVideo", a.SecondsToReducePerVideo);
    Platform::Json::Read(j, "MaxDailyVideos", a.MaxDailyVideos);
    Platform::Json::Read(j, "MergeUpgradeMultiplierPrice", a.MergeUpgradeMultiplierPrice);
    Platform::Json::Read(j, "SellUpgradeMultiplier", a.SellUpgradeMultiplier);
    Platform::Json::Read(j, "MaxLeague", a.MaxLeague);
    Platform::Json::Read(j, "CachedActionsSendInterval", a.CachedActionsSendInterval);
    Platform::Json::Read(j, "MaxPrestige", a.MaxPrestige);
    Platform::Json::Read(j, "DamageNumberTemplate", a.DamageNumberTemplate);
    Platform::Json::Read(j, "UILeagueConfig", a.UILeagueConfig);
    // The reader of these looks throws for an effect style outside 0 to 3.
    Platform::Json::Read(j, "DefaultStat", a.DefaultStat);
    Platform::Json::Read(j, "MergeStat", a.MergeStat);
    Platform::Json::Read(j, "BuffStat", a.BuffStat);
    // The skip prices sit in a nested object. Unlike the league list above, a value of the wrong
    // type is passed over silently and the record's prices stay as they were.
    if (const auto skip = j.find("Skip"); skip != j.end() && skip->is_object()) {
        Platform::Json::Read(*skip, "BasePrice", a.Skip.BasePrice);
        Platform::Json::Read(*skip, "PriceIncrement", a.Skip.PriceIncrement);
    }
}

}  // namespace Corvane::Multiplayer
