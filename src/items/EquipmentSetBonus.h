#pragma once

#include "items/attributes/AttributeEffect.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Units::Items {

// A bonus granted when `Requirement` pieces of a set are worn; carried as data for the set screens.
struct EquipmentSetBonus {
    int Requirement{};
    Attributes::AttributeEffect AttributeEffect;
};

inline void from_json(const nlohmann::json& j, EquipmentSetBonus& a) {
    Platform::Json::RequireObject(j, "EquipmentSetBonus");
    Platform::Json::Read(j, "Requirement", a.Requirement);
    Platform::Json::Read(j, "AttributeEffect", a.AttributeEffect);
}

}  // namespace Corvane::Units::Items
