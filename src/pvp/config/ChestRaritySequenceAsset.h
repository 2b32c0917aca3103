#pragma once

#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Multiplayer {

// The order in which the rarities of timed chests follow one another (rarity values).
class ChestRaritySequenceAsset {
public:
    std::vector<int> Rarity{};};

inline void from_json(const nlohmann::json& j, ChestRaritySequenceAsset& a) {
    Platform::Json::RequireObject(j, "ChestRaritySequenceAsset");
    Platform::Json::Read(j, "Rarity", a.Rarity);
}

}  // namespace Corvane::Multiplayer
