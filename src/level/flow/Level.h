#pragma once

#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Level {

// A level of the world map: where it sits in the passes through the map, what it depends on and its
// power-up prices.
class Level {
public:
    int Id{};
    std::string Name{};
    int SpawnerLevel{};
    int PlayThroughIndex{};
    std::vector<int> Dependencies{};
    int PowerUpHealthPrice{};
    int PowerUpAttackPrice{};
    int PowerUpLootPrice{};
    int PowerUpXpPrice{};};

inline void from_json(const nlohmann::json& j, Level& a) {
    Platform::Json::RequireObject(j, "Level");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Name", a.Name);
    Platform::Json::Read(j, "SpawnerLevel", a.SpawnerLevel);
    Platform::Json::Read(j, "PlayThroughIndex", a.PlayThroughIndex);
    Platform::Json::Read(j, "Dependencies", a.Dependencies);
    Platform::Json::Read(j, "PowerUpHealthPrice", a.PowerUpHealthPrice);
    Platform::Json::Read(j, "PowerUpAttackPrice", a.PowerUpAttackPrice);
    Platform::Json::Read(j, "PowerUpLootPrice", a.PowerUpLootPrice);
    Platform::Json::Read(j, "PowerUpXpPrice", a.PowerUpXpPrice);
}

}  // namespace Corvane::Level
