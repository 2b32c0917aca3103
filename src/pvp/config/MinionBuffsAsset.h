#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The buffs of minions by rarity.
class MinionBuffsAsset {
};

inline void from_json(const nlohmann::json& j, MinionBuffsAsset&) {
    Platform::Json::RequireObject(j, "MinionBuffsAsset");
}

}  // namespace Corvane::Multiplayer
