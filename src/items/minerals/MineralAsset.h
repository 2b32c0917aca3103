#pragma once

#include "items/EquipmentElement.h"
#include "items/EquipmentSource.h"
#include "items/EquipmentTier.h"
#include "items/ItemRarity.h"
#include "items/attributes/AttributeEffect.h"
#include "items/minerals/MineralType.h"
#include "platform/assets/AssetJson.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Corvane::Minerals {

// A mineral definition: its kind, the item level a regular mineral adds, its tier and the attribute
// effects it gives. Enhancers only multiply (Enhancement is the added multiplier); a rune carries an
// element and its Enhancement is the item-level fraction and effect scale. Ids are unique across the
// catalogue, so two minerals are the same mineral when their ids are equal.
class MineralAsset {
public:
    int Id{};
    std::string Name{};
    std::string IconSpriteName{};
    MineralType Type = MineralType::None;
    int ItemLevel{};
    int Rank{};
    Units::Items::EquipmentTier Tier = Units::Items::EquipmentTier::None;
    Units::Items::ItemRarity Rarity = Units::Items::ItemRarity::Common;
    Units::Items::EquipmentElement Element = Units::Items::EquipmentElement::Regular;
    Units::Items::EquipmentSource Source = Units::Items::EquipmentSource::Campaign;
    float Enhancement{};
    std::vector<Units::Attributes::AttributeEffect> Effects{};

    // DPS, Tank, Regen and Speed minerals; enhancers and runes are not regular.
    bool IsRegular() const {
        return Type == MineralType::DPS || Type == MineralType::Tank || Type == MineralType::Regen ||
               Type == MineralType::Speed;
    }

    friend bool operator==(const MineralAsset& a, const MineralAsset& b) { return a.Id == b.Id; }
    std::size_t GetHashCode() const { return static_cast<std::size_t>(static_cast<unsigned>(Id)); }
};

inline void from_json(const nlohmann::json& j, MineralAsset& a) {
    Platform::Json::RequireObject(j, "MineralAsset");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Name", a.Name);
    Platform::Json::Read(j, "IconSpriteName", a.IconSpriteName);
    Platform::Json::Read(j, "Type", a.Type);
    Platform::Json::Read(j, "ItemLevel", a.ItemLevel);
    Platform::Json::Read(j, "Rank", a.Rank);
    Platform::Json::Read(j, "Tier", a.Tier);
    Platform::Json::Read(j, "Rarity", a.Rarity);
    Platform::Json::Read(j, "Element", a.Element);
    Platform::Json::Read(j, "Source", a.Source);
    Platform::Json::Read(j, "Enhancement", a.Enhancement);
    Platform::Json::Read(j, "Effects", a.Effects);
}

}  // namespace Corvane::Minerals
