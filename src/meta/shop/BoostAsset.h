#pragma once

#include "meta/shop/ShopItemInfo.h"
#include "net/records/config/BoostType.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Shop {

// A boost of the shop.
class BoostAsset {
public:
    ShopItemInfo Infos{};
    // The kinds it extends (a set of bits) and by how many hours.
    POCO::Boss::BoostType Type = POCO::Boss::BoostType::XP;
    int Duration{};
};

inline void from_json(const nlohmann::json& j, BoostAsset& a) {
    Platform::Json::RequireObject(j, "BoostAsset");
    Platform::Json::Read(j, "Infos", a.Infos);
    Platform::Json::Read(j, "Type", a.Type);
    Platform::Json::Read(j, "Duration", a.Duration);
}

}  // namespace Corvane::Shop
