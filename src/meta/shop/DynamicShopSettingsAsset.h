#pragma once

#include <vector>

#include "meta/shop/DynamicShopEvent.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Shop {

// The timetable of the dynamic shop: its events in priority order (the first current one wins).
class DynamicShopSettingsAsset {
public:
    std::vector<Dynamic::DynamicShopEvent> Events;
};

inline void from_json(const nlohmann::json& j, DynamicShopSettingsAsset& a) {
    Platform::Json::RequireObject(j, "DynamicShopSettingsAsset");
    Platform::Json::Read(j, "Events", a.Events);
}

}  // namespace Corvane::Shop
