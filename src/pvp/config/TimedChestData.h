#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/pvp/TimedChestConfig.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// One chest rarity: the server's opening time with the pictures, model and texts the chest screens show.
struct TimedChestData : POCO::Multiplayer::TimedChestConfig {
    std::string SmallIconName;
    std::string LargeIconName;
    std::string ChestModelPath;
    std::string NameKey;
    // Authored with the asset; no screen reads them.
    std::string DescriptionKey;
    std::vector<std::string> DescriptionParams;

    std::int32_t SecondsToOpen() const { return MinutesToOpen * 60; }
};

inline void from_json(const nlohmann::json& j, TimedChestData& d) {
    Platform::Json::RequireObject(j, "TimedChestData");
    int rarity = 0;
    Platform::Json::Read(j, "Rarity", rarity);
    d.Rarity = static_cast<POCO::Multiplayer::Rarity>(rarity);
    Platform::Json::Read(j, "MinutesToOpen", d.MinutesToOpen);
    Platform::Json::Read(j, "SmallIconName", d.SmallIconName);
    Platform::Json::Read(j, "LargeIconName", d.LargeIconName);
    Platform::Json::Read(j, "ChestModelPath", d.ChestModelPath);
    Platform::Json::Read(j, "NameKey", d.NameKey);
    Platform::Json::Read(j, "DescriptionKey", d.DescriptionKey);
    Platform::Json::Read(j, "DescriptionParams", d.DescriptionParams);
}

}  // namespace Corvane::Multiplayer
