#pragma once

#include "net/records/loot/CurrencyType.h"
#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Shop {

// The description of a shop item: its texts, icon, prices and badges.
class ShopItemInfo {
public:
    int Id{};
    // Text key of the name.
    std::string Name{};
    int Price{};
    std::string ShopIconAssetBundlePath;
    std::string ShopIconPath;
    // Soft (gold), Hard (rubies) or Both.
    POCO::CurrencyType CurrencyType = POCO::CurrencyType::Soft;
    int PriceSoft{};
    int PriceHard{};
    // Shown by the item widgets for items sold for money.
    float PriceMoney{};
    bool HasDescription{};
    bool IsFeatured{};
    // Text key of the featured badge.
    std::string Featuring;
    bool HasDiscount{};
    // A fraction: 0.25 is 25 %.
    float DiscountAmmount{};
    // Text key of the description and the values it is formatted with.
    std::string Description;
    std::vector<std::string> DescriptionParameters;

    // The main table's text of the name.
    std::string GetName() const;
    // The description's text, formatted with its parameters when it has any; a text that does not
    // fit its parameters shows unformatted.
    std::string GetDescription() const;
};

inline void from_json(const nlohmann::json& j, ShopItemInfo& a) {
    Platform::Json::RequireObject(j, "ShopItemInfo");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Name", a.Name);
    Platform::Json::Read(j, "Price", a.Price);
    Platform::Json::Read(j, "ShopIconAssetBundlePath", a.ShopIconAssetBundlePath);
    Platform::Json::Read(j, "ShopIconPath", a.ShopIconPath);
    Platform::Json::Read(j, "CurrencyType", a.CurrencyType);
    Platform::Json::Read(j, "PriceSoft", a.PriceSoft);
    Platform::Json::Read(j, "PriceHard", a.PriceHard);
    Platform::Json::Read(j, "PriceMoney", a.PriceMoney);
    Platform::Json::Read(j, "HasDescription", a.HasDescription);
    Platform::Json::Read(j, "IsFeatured", a.IsFeatured);
    Platform::Json::Read(j, "Featuring", a.Featuring);
    Platform::Json::Read(j, "HasDiscount", a.HasDiscount);
    Platform::Json::Read(j, "DiscountAmmount", a.DiscountAmmount);
    Platform::Json::Read(j, "Description", a.Description);
    Platform::Json::Read(j, "DescriptionParameters", a.DescriptionParameters);
}

}  // namespace Corvane::Shop
