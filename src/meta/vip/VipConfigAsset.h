#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::VIP {

// The VIP tiers.
class VipConfigAsset {
};

inline void from_json(const nlohmann::json& j, VipConfigAsset&) {
    Platform::Json::RequireObject(j, "VipConfigAsset");
}

}  // namespace Corvane::VIP
