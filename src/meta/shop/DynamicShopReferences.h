#pragma once

#include <string>
#include <vector>

#include "meta/shop/PotionAsset.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Shop::Dynamic {

// What a dynamic shop event brings, read from the event's bundle: the templates that stand in for
// the shop's panel and popups, each a template name in that same bundle. An empty popup name keeps
// the standard popup; an empty panel name keeps the standard panel. It also brings the consumables
// sold while it runs and its balloon's countdown text; the packs, boosters and offers it may carry
// are read by nothing, so they are not kept.
struct DynamicShopReferences {
    std::string BundleName;
    std::string ShopPanelPrefab;
    std::string RubyPopupPrefab;
    std::string GoldPopupPrefab;
    std::string ConsumablePopupPrefab;
    std::vector<Potions::PotionAsset> ConsumableItems;
    // The balloon's countdown format key (its end is the event's, set when handed out).
    std::string BaloonCountdownTextKey;
    // The balloon's decoration: a template name in the event's bundle; none shows no decoration.
    std::string BaloonPrefab;
};

inline void from_json(const nlohmann::json& j, DynamicShopReferences& a) {
    Platform::Json::RequireObject(j, "DynamicShopReferences");
    Platform::Json::Read(j, "ShopPanelPrefab", a.ShopPanelPrefab);
    Platform::Json::Read(j, "RubyPopupPrefab", a.RubyPopupPrefab);
    Platform::Json::Read(j, "GoldPopupPrefab", a.GoldPopupPrefab);
    Platform::Json::Read(j, "ConsumablePopupPrefab", a.ConsumablePopupPrefab);
    Platform::Json::Read(j, "ConsumableItems", a.ConsumableItems);
    if (auto baloon = j.find("BaloonData"); baloon != j.end() && !baloon->is_null()) {
        Platform::Json::RequireObject(*baloon, "DynamicShopBaloonData");
        Platform::Json::Read(*baloon, "CountdownTextKey", a.BaloonCountdownTextKey);
        Platform::Json::Read(*baloon, "BaloonPrefab", a.BaloonPrefab);
    }
}

}  // namespace Corvane::Shop::Dynamic
