#pragma once

#include <string>

#include "net/records/pvp/ChestLootByRarity.h"
#include "platform/assets/AssetJson.h"
#include "pvp/config/ChampionshipChestsAsset.h"

namespace Corvane::Multiplayer {

// The shop's free cage of the day: its loot table, its name, the chest model its opening plays and its
// picture.
struct FreeCageData : POCO::Multiplayer::ChestLootByRarity {
    std::string NameKey;
    std::string ModelName;
    std::string SpriteName;
};

inline void from_json(const nlohmann::json& j, FreeCageData& c) {
    Platform::Json::RequireObject(j, "FreeCageData");
    Platform::Json::Read(j, "NameKey", c.NameKey);
    Platform::Json::Read(j, "ModelName", c.ModelName);
    Platform::Json::Read(j, "SpriteName", c.SpriteName);
    const auto loot = ChampionshipChestsJson::Loot(j);
    c.Coins = loot->Coins;
    c.FormationsQuantity = loot->FormationsQuantity;
    c.ConfigByRarity = loot->ConfigByRarity;
}

}  // namespace Corvane::Multiplayer
