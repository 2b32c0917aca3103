#pragma once

#include "platform/assets/AssetJson.h"
#include "pvp/config/MinionGameData.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Corvane::Multiplayer {

// The minion catalogue, one entry per minion model.
class MinionsAsset {
public:
    std::vector<MinionGameData> Minions{};

    // Model id to entry, in list order; a repeated id keeps its first entry.
    std::unordered_map<int, MinionGameData> ToDict() const {
        std::unordered_map<int, MinionGameData> byId;
        byId.reserve(Minions.size());
        for (const auto& minion : Minions) byId.emplace(minion.Id, minion);
        return byId;
    }
};

inline void from_json(const nlohmann::json& j, MinionsAsset& a) {
    Platform::Json::RequireObject(j, "MinionsAsset");
    Platform::Json::Read(j, "Minions", a.Minions);
}

}  // namespace Corvane::Multiplayer
