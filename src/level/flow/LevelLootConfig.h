#pragma once

#include <vector>

#include "platform/assets/AssetJson.h"

namespace Corvane::Level {

// What a level can drop, as its detail panel lists it: the shop boosters, and per boss class and
// race the recipe fragments, minerals and trinkets, each by id (the weights are the server's
// business). Class and race are the values of the unit type's class and race.
class LevelLootConfig {
public:
    struct WeightedChance {
        int Id{};
        int Weight{};
    };
    // The drops of one loot table.
    struct Drops {
        std::vector<WeightedChance> FragmentLootConfig{};
        std::vector<WeightedChance> MineralsLootConfig{};
        std::vector<WeightedChance> TrinketsLootConfig{};
    };
    struct LootTableByClassRaceCombination {
        int Class{};
        int Race{};
        Drops LootTable{};
    };

    std::vector<WeightedChance> BoosterDropChance{};
    std::vector<LootTableByClassRaceCombination> LootTable{};

    // The first table for exactly that class and race; null without one.
    const LootTableByClassRaceCombination* GetLootTable(int unitClass, int race) const {
        for (const auto& entry : LootTable) {
            if (entry.Class == unitClass && entry.Race == race) return &entry;
        }
        return nullptr;
    }
};

inline void from_json(const nlohmann::json& j, LevelLootConfig::WeightedChance& a) {
    Platform::Json::RequireObject(j, "WeightedChance");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Weight", a.Weight);
}

inline void from_json(const nlohmann::json& j, LevelLootConfig::Drops& a) {
    Platform::Json::RequireObject(j, "LootTable");
    Platform::Json::Read(j, "FragmentLootConfig", a.FragmentLootConfig);
    Platform::Json::Read(j, "MineralsLootConfig", a.MineralsLootConfig);
    Platform::Json::Read(j, "TrinketsLootConfig", a.TrinketsLootConfig);
}

inline void from_json(const nlohmann::json& j, LevelLootConfig::LootTableByClassRaceCombination& a) {
    Platform::Json::RequireObject(j, "LootTableByClassRaceCombination");
    Platform::Json::Read(j, "Class", a.Class);
    Platform::Json::Read(j, "Race", a.Race);
    Platform::Json::Read(j, "LootTable", a.LootTable);
}

inline void from_json(const nlohmann::json& j, LevelLootConfig& a) {
    Platform::Json::RequireObject(j, "LevelLootConfig");
    Platform::Json::Read(j, "BoosterDropChance", a.BoosterDropChance);
    Platform::Json::Read(j, "LootTable", a.LootTable);
}

}  // namespace Corvane::Level
