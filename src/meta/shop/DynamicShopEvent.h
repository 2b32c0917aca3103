#pragma once

#include <string>

#include "core/util/SerializedDateTime.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Shop::Dynamic {

// One period of the dynamic shop: the bundle of its references and shop texts, and its dates in
// server time (start inclusive, end exclusive).
struct DynamicShopEvent {
    // Names inside the bundle, never paths: the bundle is looked up by name.
    std::string ShopReferencesAssetName;
    std::string ShopReferencesAssetBundlePath;
    Util::SerializedDateTime StartDate;
    Util::SerializedDateTime EndDate;
};

inline void from_json(const nlohmann::json& j, DynamicShopEvent& a) {
    Platform::Json::RequireObject(j, "DynamicShopEvent");
    Platform::Json::Read(j, "ShopReferencesAssetName", a.ShopReferencesAssetName);
    Platform::Json::Read(j, "ShopReferencesAssetBundlePath", a.ShopReferencesAssetBundlePath);
    Platform::Json::Read(j, "StartDate", a.StartDate);
    Platform::Json::Read(j, "EndDate", a.EndDate);
}

}  // namespace Corvane::Shop::Dynamic
