#pragma once

#include <string>
#include <vector>

#include "net/records/pvp/ChampionshipChest.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The league reward chests, the first for reaching league 2.
class ChampionshipChestsAsset {
public:
    std::vector<POCO::Multiplayer::ChampionshipChest> Chests;
};

inline void from_json(const nlohmann::json& j, ChampionshipChestsAsset& a) {
    Platform::Json::RequireObject(j, "ChampionshipChestsAsset");
    if (!j.contains("Chests")) return;
    const nlohmann::json& chests = j.at("Chests");
    if (!chests.is_array()) throw nlohmann::json::type_error::create(302, std::string("ChampionshipChestsAsset: Chests must be a JSON list"), &chests);
    for (const nlohmann::json& entry : chests) {
        Platform::Json::RequireObject(entry, "ChampionshipChest");
        POCO::Multiplayer::ChampionshipChest chest;
        Platform::Json::Read(entry, "League", chest.League);
        Platform::Json::Read(entry, "ArchetypeId", chest.ArchetypeId);
        Platform::Json::Read(entry, "PassiveSkill", chest.PassiveSkill);
        if (entry.contains("ActiveSkill") && entry.at("ActiveSkill").is_string()) chest.ActiveSkill = entry.at("ActiveSkill").get<std::string>();
        a.Chests.push_back(std::move(chest));
    }
}

}  // namespace Corvane::Multiplayer
