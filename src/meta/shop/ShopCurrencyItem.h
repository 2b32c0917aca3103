/*
 * Holds one ticket pack of the event shop and fills it from a JSON object whose keys are spelled
 * exactly like the fields.
 */
#pragma once

#include <string>

#include "platform/assets/AssetJson.h"
#include "player/helpers/CurrencyType.h"

namespace Corvane::ShopEvent {

// A ticket pack of the event shop.
class ShopCurrencyItem {
public:
    int Id{};
    std::string IconName;
    std::string TitleKey;
    std::string DescriptionKey;
    int Quantity{};
    Players::CurrencyType CurrencyType = Players::CurrencyType::Soft;
    int Price{};
};

// nlohmann::json finds this overload through the argument's namespace, so it has to stay beside
// ShopCurrencyItem for lists of packs to convert.
inline void from_json(const nlohmann::json& j, ShopCurrencyItem& a) {
    Platform::Json::RequireObject(j, "ShopCurrencyItem");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "IconName", a.IconName);
    Platform::Json::Read(j, "TitleKey", a.TitleKey);
    Platform::Json::Read(j, "DescriptionKey", a.DescriptionKey);
    Platform::Json::Read(j, "Quantity", a.Quantity);
    Platform::Json::Read(j, "CurrencyType", a.CurrencyType);
    Platform::Json::Read(j, "Price", a.Price);
}

}  // namespace Corvane::ShopEvent
