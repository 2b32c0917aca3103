/*
 * Holds one equipment entry of the event shop and reads it from a JSON object whose keys match the
 * field names letter for letter.
 */
#pragma once

#include <string>

#include "platform/assets/AssetJson.h"
#include "player/helpers/CurrencyType.h"

namespace Corvane::ShopEvent {

// An equipment entry of the event shop; CurrencyType is the game's (Ticket 10 for vouchers).
class ShopEquipmentItem {
public:
    int ItemId{};
    std::string IconName;
    std::string TitleKey;
    std::string DescriptionKey;
    // A freshly built entry is priced in tickets, while a ShopCurrencyItem starts as Soft, because
    // tickets themselves are bought with another currency.
    Players::CurrencyType CurrencyType = Players::CurrencyType::Ticket;
    int Price{};
};

inline void from_json(const nlohmann::json& j, ShopEquipmentItem& a) {
    Platform::Json::RequireObject(j, "ShopEquipmentItem");
    Platform::Json::Read(j, "ItemId", a.ItemId);
    Platform::Json::Read(j, "IconName", a.IconName);
    Platform::Json::Read(j, "TitleKey", a.TitleKey);
    Platform::Json::Read(j, "DescriptionKey", a.DescriptionKey);
    Platform::Json::Read(j, "CurrencyType", a.CurrencyType);
    Platform::Json::Read(j, "Price", a.Price);
}

}  // namespace Corvane::ShopEvent
