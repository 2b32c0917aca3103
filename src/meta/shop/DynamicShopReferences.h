#pragma once

#include <string>

#include "platform/assets/AssetJson.h"

namespace Corvane::Shop::Dynamic {

// What a dynamic shop event brings, read from the event's bundle: the templates that stand in for
// the shop's panel and popups, each a template name in that same bundle. An empty popup name keeps
// the standard popup; an empty panel name keeps the standard panel.
struct DynamicShopReferences {
    std::string BundleName;
    std::string ShopPanelPrefab;
    std::string RubyPopupPrefab;
    std::string GoldPopupPrefab;
    std::string ConsumablePopupPrefab;
};

inline void from_json(const nlohmann::json& j, DynamicShopReferences& a) {
    Platform::Json::RequireObject(j, "DynamicShopReferences");
    Platform::Json::Read(j, "ShopPanelPrefab", a.ShopPanelPrefab);
    Platform::Json::Read(j, "RubyPopupPrefab", a.RubyPopupPrefab);
    Platform::Json::Read(j, "GoldPopupPrefab", a.GoldPopupPrefab);
    Platform::Json::Read(j, "ConsumablePopupPrefab", a.ConsumablePopupPrefab);
}

}  // namespace Corvane::Shop::Dynamic
