#pragma once

#include "items/EquipmentSource.h"
#include "items/EquipmentTier.h"
#include "items/UnitType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Lair::Items {

// The schematics screens' filter: unit type, rank, tier and source flags, and the row to centre on.
struct EquipmentFilterSet {
    Units::UnitType UnitType;
    int Rank = 0;
    Units::Items::EquipmentTier Tier = Units::Items::EquipmentTier::AnyTier;
    Units::Items::EquipmentSource Source = Units::Items::EquipmentSource::Everything;
    Platform::ObjectRef<Platform::GameObject> ChildToCenter;
};

}  // namespace Corvane::Lair::Items
