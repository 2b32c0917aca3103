#pragma once

#include "net/records/pvp/LeagueChestConfig.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The league chests of the mode: what a timed chest holds, which the chest popup names.
class LeagueChestConfigAsset {
public:
    POCO::Multiplayer::LeagueChestConfig LeagueChestConfig;
};

inline void from_json(const nlohmann::json& j, LeagueChestConfigAsset& a) {
    Platform::Json::RequireObject(j, "LeagueChestConfigAsset");
    if (!j.contains("LeagueChestConfig")) return;
    const nlohmann::json& config = j.at("LeagueChestConfig");
    Platform::Json::RequireObject(config, "LeagueChestConfig");
    Platform::Json::Read(config, "MinionsToDrop", a.LeagueChestConfig.MinionsToDrop);
    Platform::Json::Read(config, "FormationsToDrop", a.LeagueChestConfig.FormationsToDrop);
}

}  // namespace Corvane::Multiplayer
