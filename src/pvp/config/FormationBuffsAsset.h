#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The buffs of formations by rarity.
class FormationBuffsAsset {
};

inline void from_json(const nlohmann::json& j, FormationBuffsAsset&) {
    Platform::Json::RequireObject(j, "FormationBuffsAsset");
}

}  // namespace Corvane::Multiplayer
