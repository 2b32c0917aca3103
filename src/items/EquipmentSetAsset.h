#pragma once

#include <string>
#include <vector>

#include "items/EquipmentSource.h"
#include "items/EquipmentTier.h"
#include "items/UnitType.h"
#include "items/attributes/AttributeEffect.h"
#include "items/catalogues/EquipmentColors.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Units::Items {

// A bonus granted when `Requirement` pieces of a set are worn; carried as data for the set screens.
struct EquipmentSetBonus {
    int Requirement{};
    Attributes::AttributeEffect AttributeEffect;
};

// An equipment set of the catalogue: the pieces sharing its rank, tier, set index and unit types.
class EquipmentSetAsset {
public:
    int Id{};
    std::string NameKey;
    int Rank{};
    int SetIndex{};
    EquipmentTier Tier = EquipmentTier::None;
    EquipmentSource Source = EquipmentSource::None;
    std::vector<EquipmentSetBonus> SetBonuses;
    EquipmentColors Colors;
    int SetLevelRequirement{};
    Units::UnitType UnitType;
};

inline void from_json(const nlohmann::json& j, EquipmentSetBonus& a) {
    Platform::Json::RequireObject(j, "EquipmentSetBonus");
    Platform::Json::Read(j, "Requirement", a.Requirement);
    Platform::Json::Read(j, "AttributeEffect", a.AttributeEffect);
}

inline void from_json(const nlohmann::json& j, EquipmentSetAsset& a) {
    Platform::Json::RequireObject(j, "EquipmentSetAsset");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "NameKey", a.NameKey);
    Platform::Json::Read(j, "Rank", a.Rank);
    Platform::Json::Read(j, "SetIndex", a.SetIndex);
    Platform::Json::Read(j, "Tier", a.Tier);
    Platform::Json::Read(j, "Source", a.Source);
    Platform::Json::Read(j, "SetBonuses", a.SetBonuses);
    Platform::Json::Read(j, "Colors", a.Colors);
    Platform::Json::Read(j, "SetLevelRequirement", a.SetLevelRequirement);
    Platform::Json::Read(j, "UnitType", a.UnitType);
}

}  // namespace Corvane::Units::Items
