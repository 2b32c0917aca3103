#pragma once

#include <string>

#include "items/EquipmentTier.h"
#include "items/ItemRarity.h"
#include "meta/shop/ShopItemInfo.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Booster {

// What every booster of the catalogue carries: its shop info, the tier and rarity of its contents,
// its icon, the chest model it opens in and how many of each kind of content it gives.
class BaseBooster {
public:
    virtual ~BaseBooster() = default;

    // The kind of catalogue record, as the text form names it.
    virtual const char* ClassName() const { return "BaseBooster"; }
    // "<class>, Id: <id>, Name: <name key>, Description: <description>, Value: <ruby price>".
    std::string ToString() const;

    Shop::ShopItemInfo Infos{};
    Units::Items::EquipmentTier Tier = Units::Items::EquipmentTier::None;
    std::string IconName;
    // The chest model shown when the booster is opened; only its last path part names the model.
    std::string ChestPrefabPath;
    Units::Items::ItemRarity Rarity = Units::Items::ItemRarity::Common;
    int RecipeTotalQuantity = 0;
    int TrinketTotalQuantity = 0;
    int MineralTotalQuantity = 0;
    int MineralFragmentQuantity = 0;
    float ChanceToDropExtraClassRecipe = 0.0f;
    int ExtraClassRecipeTotalQuantity = 0;
};

inline void ReadBaseBooster(const nlohmann::json& j, BaseBooster& a) {
    Platform::Json::Read(j, "Infos", a.Infos);
    Platform::Json::Read(j, "Tier", a.Tier);
    Platform::Json::Read(j, "IconName", a.IconName);
    Platform::Json::Read(j, "ChestPrefabPath", a.ChestPrefabPath);
    Platform::Json::Read(j, "Rarity", a.Rarity);
    Platform::Json::Read(j, "RecipeTotalQuantity", a.RecipeTotalQuantity);
    Platform::Json::Read(j, "TrinketTotalQuantity", a.TrinketTotalQuantity);
    Platform::Json::Read(j, "MineralTotalQuantity", a.MineralTotalQuantity);
    Platform::Json::Read(j, "MineralFragmentQuantity", a.MineralFragmentQuantity);
    Platform::Json::Read(j, "ChanceToDropExtraClassRecipe", a.ChanceToDropExtraClassRecipe);
    Platform::Json::Read(j, "ExtraClassRecipeTotalQuantity", a.ExtraClassRecipeTotalQuantity);
}

}  // namespace Corvane::Booster
