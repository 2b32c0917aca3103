#pragma once

#include <string>

#include "items/ItemRarity.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Units::Items {

// An item the player can own, defined once in the item catalogue.
class GenericItem {
public:
    virtual ~GenericItem() = default;

    int Id{};
    // The boss rank the item belongs to; -1 means every rank.
    int Rank{};
    ItemRarity Rarity = ItemRarity::Common;
    std::string SetNameKey;
    std::string ItemNameKey;
    std::string DescriptionKey;
    std::string IconSpriteName;
    int SellingValue{};
};

inline void ReadGenericItem(const nlohmann::json& j, GenericItem& a) {
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Rank", a.Rank);
    Platform::Json::Read(j, "Rarity", a.Rarity);
    Platform::Json::Read(j, "SetNameKey", a.SetNameKey);
    Platform::Json::Read(j, "ItemNameKey", a.ItemNameKey);
    Platform::Json::Read(j, "DescriptionKey", a.DescriptionKey);
    Platform::Json::Read(j, "IconSpriteName", a.IconSpriteName);
    Platform::Json::Read(j, "SellingValue", a.SellingValue);
}

inline void from_json(const nlohmann::json& j, GenericItem& a) {
    Platform::Json::RequireObject(j, "GenericItem");
    ReadGenericItem(j, a);
}

}  // namespace Corvane::Units::Items
