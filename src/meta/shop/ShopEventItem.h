/*
 * Groups the ticket packs and equipment entries of one playthrough and reads them from JSON.
 */
#pragma once

#include <vector>

#include "meta/shop/ShopCurrencyItem.h"
#include "meta/shop/ShopEquipmentItem.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::ShopEvent {

// One group of the event shop: the entries of one playthrough.
class ShopEventItem {
public:
    int PlaythroughIndex{};
    std::vector<ShopCurrencyItem> CurrencyItems;
    std::vector<ShopEquipmentItem> EquipmentItems;
};

// Each list element is converted by the from_json of its own header, which is why both entry
// headers are included in full.
inline void from_json(const nlohmann::json& j, ShopEventItem& a) {
    Platform::Json::RequireObject(j, "ShopEventItem");
    Platform::Json::Read(j, "PlaythroughIndex", a.PlaythroughIndex);
    Platform::Json::Read(j, "CurrencyItems", a.CurrencyItems);
    Platform::Json::Read(j, "EquipmentItems", a.EquipmentItems);
}

}  // namespace Corvane::ShopEvent
