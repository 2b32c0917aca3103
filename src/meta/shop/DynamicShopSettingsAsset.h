#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Shop {

// Settings of the dynamic shop.
class DynamicShopSettingsAsset {
};

inline void from_json(const nlohmann::json& j, DynamicShopSettingsAsset&) {
    Platform::Json::RequireObject(j, "DynamicShopSettingsAsset");
}

}  // namespace Corvane::Shop
