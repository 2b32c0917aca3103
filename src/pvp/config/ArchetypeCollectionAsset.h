#pragma once

#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Multiplayer {

// The minion archetypes and a fixed test match.
class ArchetypeCollectionAsset {
public:
    int League{};
    std::vector<int> AllyTeam{};
    std::vector<int> OpponentTeam{};
    std::vector<int> AllyFormation{};
    std::vector<int> OpponentFormation{};};

inline void from_json(const nlohmann::json& j, ArchetypeCollectionAsset& a) {
    Platform::Json::RequireObject(j, "ArchetypeCollectionAsset");
    Platform::Json::Read(j, "League", a.League);
    Platform::Json::Read(j, "AllyTeam", a.AllyTeam);
    Platform::Json::Read(j, "OpponentTeam", a.OpponentTeam);
    Platform::Json::Read(j, "AllyFormation", a.AllyFormation);
    Platform::Json::Read(j, "OpponentFormation", a.OpponentFormation);
}

}  // namespace Corvane::Multiplayer
