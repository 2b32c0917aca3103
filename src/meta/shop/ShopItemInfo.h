#pragma once

#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Shop {

// The description of a shop item.
class ShopItemInfo {
public:
    int Id{};
    std::string Name{};
    int Price{};};

inline void from_json(const nlohmann::json& j, ShopItemInfo& a) {
    Platform::Json::RequireObject(j, "ShopItemInfo");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Name", a.Name);
    Platform::Json::Read(j, "Price", a.Price);
}

}  // namespace Corvane::Shop
