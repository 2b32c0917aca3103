#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Units {

// Names given to NPC units; loaded by its users without a registry entry.
class NameCollectionAsset {
};

inline void from_json(const nlohmann::json& j, NameCollectionAsset&) {
    Platform::Json::RequireObject(j, "NameCollectionAsset");
}

}  // namespace Corvane::Units
