#pragma once

#include <string>
#include <vector>

#include "items/EquipmentSlot.h"
#include "items/EquipmentSource.h"
#include "items/EquipmentTier.h"
#include "items/UnitType.h"
#include "items/attributes/AttributeEffect.h"
#include "items/catalogues/EquipmentColors.h"
#include "items/catalogues/GenericItem.h"
#include "items/catalogues/RaceEquipmentDictionary.h"

namespace Corvane::Units::Items {

// An equipment definition: the slot it fills, which unit types may wear it (with wildcards), its
// strength, its models per unit type and its colours per element.
class EquipmentConfig : public GenericItem {
public:
    int BaseItemLevel{};
    int FragmendsNeeded{};
    EquipmentTier Tier = EquipmentTier::None;
    int SetIndex{};
    EquipmentSource Source = EquipmentSource::Campaign;
    int LevelRequirement{};
    EquipmentSlot Slot = EquipmentSlot::None;
    int MineralSlots{};
    RaceEquipmentDictionary Prefabs;
    std::vector<Attributes::AttributeEffect> ConstantEffects;
    EquipmentColors Colors;
    UnitType Type;
    std::string TrinketName;
    std::vector<int> DroppedLevels;

    // A copy the caller may change.
    EquipmentConfig Clone() const { return *this; }

    // Slots 1 to 5 and the weapon carry a model; rings and AnyFinger do not.
    static bool IsVisibleSlot(EquipmentSlot slot) {
        return (slot >= EquipmentSlot::Head && slot <= EquipmentSlot::Shoulders) || slot == EquipmentSlot::Weapon;
    }
    static bool IsRingSlot(EquipmentSlot slot) { return slot >= EquipmentSlot::Ring01 && slot <= EquipmentSlot::AnyFinger; }
};

inline void from_json(const nlohmann::json& j, EquipmentConfig& a) {
    Platform::Json::RequireObject(j, "EquipmentConfig");
    ReadGenericItem(j, a);
    Platform::Json::Read(j, "BaseItemLevel", a.BaseItemLevel);
    Platform::Json::Read(j, "FragmendsNeeded", a.FragmendsNeeded);
    Platform::Json::Read(j, "Tier", a.Tier);
    Platform::Json::Read(j, "SetIndex", a.SetIndex);
    Platform::Json::Read(j, "Source", a.Source);
    Platform::Json::Read(j, "LevelRequirement", a.LevelRequirement);
    Platform::Json::Read(j, "Slot", a.Slot);
    Platform::Json::Read(j, "MineralSlots", a.MineralSlots);
    Platform::Json::Read(j, "Prefabs", a.Prefabs);
    Platform::Json::Read(j, "ConstantEffects", a.ConstantEffects);
    Platform::Json::Read(j, "Colors", a.Colors);
    Platform::Json::Read(j, "Type", a.Type);
    Platform::Json::Read(j, "TrinketName", a.TrinketName);
    Platform::Json::Read(j, "DroppedLevels", a.DroppedLevels);
}

}  // namespace Corvane::Units::Items
