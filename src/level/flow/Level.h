#pragma once

#include "platform/assets/AssetJson.h"

#include <memory>
#include <string>
#include <vector>

#include "level/flow/LevelLootConfig.h"
#include "level/flow/scene/InLevelNameOverride.h"
#include "level/flow/scene/InLevelObjectiveTracker.h"
#include "level/flow/scene/InLevelUnitTracker.h"

namespace Corvane::Gameplay::Level {
class ILevelCondition;
}

namespace Corvane::Level {

// A level of the world map: where it sits in the passes through the map, what it depends on and its
// power-up prices.
class Level {
public:
    int Id{};
    std::string Name{};
    std::string Description{};
    float CameraRotation{};
    int LuckyCharmRate{};
    int TimeInterval{};
    // The level's music and ambience in the sound configuration's lists; None (0) stops the playlist.
    int MusicIndex{};
    int AmbienceIndex{};
    // The level's lighting variant (a vertex lighting time index: None 0, Day 1, Night 2, ...).
    int LightmapIndex{};
    bool IsOptional{};
    bool IsEndless{};
    bool IsActive = true;
    bool CanRetry{};
    bool CanBossForHired = true;
    bool CanRaid = true;
    std::vector<int> Dependencies{};
    // Authored, read by nothing: all of a tier's items drop, and that tier (an equipment tier value).
    bool DropAllItemsOnTier{};
    int LootTier{};
    int LootRank{};
    // A raid of the beaten level: its base cost and the increment, the units it counts, its booster
    // and shop booster drop chances.
    int RaidBaseCost{};
    int RaidIncrementValue{};
    int NumberOfUnitsOnRaid{};
    float ChanceToDropBoosterOnRaid{};
    float ChanceToDropShopBoosterOnRaid{};
    int DoubleLootPrice{};
    int RevivePrice{};
    // The raid boss's health and the raid achievements by ranking position.
    int RaidBossHP{};
    std::vector<int> RaidAchivementsByPosition{};
    std::vector<InLevelUnitTracker> UnitTrackers{};
    std::vector<InLevelObjectiveTracker> ObjectiveTrackers{};
    std::vector<InLevelNameOverride> OverrideNames{};
    int DesiredNextLevelId{};
    int SpawnerLevel{};
    int MaxBoosterDrops{};
    float ChanceToDropShopBooster{};
    int ShopBoosterToDrop{};
    std::string SpawnersHolderName{};
    std::string SpawnersAssetBundleName{};
    std::vector<std::string> LevelConditionsSerialized{};
    // The root condition templates read from LevelConditionsSerialized, once per run (a bad text is
    // dropped and logged); see LevelConditionReader::Templates.
    std::vector<std::shared_ptr<Gameplay::Level::ILevelCondition>> LevelConditions{};
    bool LevelConditionsRead = false;
    // Authored, read by nothing.
    bool hasFather{};
    // The pass through the map the level belongs to (a PlaythroughIndex constant).
    int PlayThroughIndex{};
    int PowerUpHealthPrice{};
    int PowerUpAttackPrice{};
    int PowerUpLootPrice{};
    int PowerUpXpPrice{};
    int RequiredLevel{};
    int RecommendedItemLevel{};
    // What the level can drop, as its detail panel lists it.
    LevelLootConfig LevelLoot{};

    // Guild-raid levels hold the ids 10000 to 19999.
    bool GetIsGuildRaidLevel() const { return Id >= 10000 && Id <= 19999; }
    std::string ToString() const { return "Id: " + std::to_string(Id) + ", Name: " + Name; }
};

inline void from_json(const nlohmann::json& j, Level& a) {
    Platform::Json::RequireObject(j, "Level");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Name", a.Name);
    Platform::Json::Read(j, "Description", a.Description);
    Platform::Json::Read(j, "CameraRotation", a.CameraRotation);
    Platform::Json::Read(j, "LuckyCharmRate", a.LuckyCharmRate);
    Platform::Json::Read(j, "MusicIndex", a.MusicIndex);
    Platform::Json::Read(j, "AmbienceIndex", a.AmbienceIndex);
    Platform::Json::Read(j, "LightmapIndex", a.LightmapIndex);
    Platform::Json::Read(j, "TimeInterval", a.TimeInterval);
    Platform::Json::Read(j, "IsOptional", a.IsOptional);
    Platform::Json::Read(j, "IsEndless", a.IsEndless);
    Platform::Json::Read(j, "IsActive", a.IsActive);
    Platform::Json::Read(j, "CanRetry", a.CanRetry);
    Platform::Json::Read(j, "CanBossForHired", a.CanBossForHired);
    Platform::Json::Read(j, "CanRaid", a.CanRaid);
    Platform::Json::Read(j, "Dependencies", a.Dependencies);
    Platform::Json::Read(j, "DropAllItemsOnTier", a.DropAllItemsOnTier);
    Platform::Json::Read(j, "LootTier", a.LootTier);
    Platform::Json::Read(j, "LootRank", a.LootRank);
    Platform::Json::Read(j, "RaidBaseCost", a.RaidBaseCost);
    Platform::Json::Read(j, "RaidIncrementValue", a.RaidIncrementValue);
    Platform::Json::Read(j, "NumberOfUnitsOnRaid", a.NumberOfUnitsOnRaid);
    Platform::Json::Read(j, "ChanceToDropBoosterOnRaid", a.ChanceToDropBoosterOnRaid);
    Platform::Json::Read(j, "ChanceToDropShopBoosterOnRaid", a.ChanceToDropShopBoosterOnRaid);
    Platform::Json::Read(j, "DoubleLootPrice", a.DoubleLootPrice);
    Platform::Json::Read(j, "RevivePrice", a.RevivePrice);
    Platform::Json::Read(j, "RaidBossHP", a.RaidBossHP);
    Platform::Json::Read(j, "RaidAchivementsByPosition", a.RaidAchivementsByPosition);
    Platform::Json::Read(j, "UnitTrackers", a.UnitTrackers);
    Platform::Json::Read(j, "ObjectiveTrackers", a.ObjectiveTrackers);
    Platform::Json::Read(j, "OverrideNames", a.OverrideNames);
    Platform::Json::Read(j, "DesiredNextLevelId", a.DesiredNextLevelId);
    Platform::Json::Read(j, "SpawnerLevel", a.SpawnerLevel);
    Platform::Json::Read(j, "MaxBoosterDrops", a.MaxBoosterDrops);
    Platform::Json::Read(j, "ChanceToDropShopBooster", a.ChanceToDropShopBooster);
    Platform::Json::Read(j, "ShopBoosterToDrop", a.ShopBoosterToDrop);
    Platform::Json::Read(j, "SpawnersHolderName", a.SpawnersHolderName);
    Platform::Json::Read(j, "SpawnersAssetBundleName", a.SpawnersAssetBundleName);
    Platform::Json::Read(j, "hasFather", a.hasFather);
    Platform::Json::Read(j, "LevelConditionsSerialized", a.LevelConditionsSerialized);
    Platform::Json::Read(j, "PlayThroughIndex", a.PlayThroughIndex);
    Platform::Json::Read(j, "PowerUpHealthPrice", a.PowerUpHealthPrice);
    Platform::Json::Read(j, "PowerUpAttackPrice", a.PowerUpAttackPrice);
    Platform::Json::Read(j, "PowerUpLootPrice", a.PowerUpLootPrice);
    Platform::Json::Read(j, "PowerUpXpPrice", a.PowerUpXpPrice);
    Platform::Json::Read(j, "RequiredLevel", a.RequiredLevel);
    Platform::Json::Read(j, "RecommendedItemLevel", a.RecommendedItemLevel);
    Platform::Json::Read(j, "LevelLoot", a.LevelLoot);
}

}  // namespace Corvane::Level
