#pragma once

#include <vector>

#include "meta/shop/ShopEventItem.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::ShopEvent {

// The ticket-paid event shop: the daily ticket amount of the lair's reward popup and the shop's
// groups, one per playthrough.
class ShopEventConfigAsset {
public:
    int DailyTickets{};
    std::vector<ShopEventItem> ShopEventItems;
};

inline void from_json(const nlohmann::json& j, ShopEventConfigAsset& a) {
    Platform::Json::RequireObject(j, "ShopEventConfigAsset");
    Platform::Json::Read(j, "DailyTickets", a.DailyTickets);
    Platform::Json::Read(j, "ShopEventItems", a.ShopEventItems);
}

}  // namespace Corvane::ShopEvent
