#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Units {

// The catalogue of skills; its entries are filled out by the skill code.
class SkillCollectionAsset {
};

inline void from_json(const nlohmann::json& j, SkillCollectionAsset&) {
    Platform::Json::RequireObject(j, "SkillCollectionAsset");
}

}  // namespace Corvane::Units
