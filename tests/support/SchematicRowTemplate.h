#pragma once

#include "items/EquipmentSlot.h"
#include "net/records/config/UnitSpec.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchArea.h"
#include "screens/lair/items/SchematicSet.h"
#include "screens/lair/items/SchematicSlot.h"

namespace TestSupport {

// A schematics list's row template as the lair's content authors it: an inactive row whose seven
// slots are, in order, the head, chest, hands, legs, shoulders, any finger and weapon, each for any
// specialisation, with bare looks.
inline Platform::GameObject* SchematicRowTemplate() {
    using Corvane::Units::Items::EquipmentSlot;
    Platform::GameObject* row = Platform::GameObject::Create("SchematicSetTemplate");
    row->SetActive(false);
    auto* set = row->AddComponent<Corvane::Lair::Items::SchematicSet>();
    for (EquipmentSlot kind : {EquipmentSlot::Head, EquipmentSlot::Chest, EquipmentSlot::Hands, EquipmentSlot::Legs,
                               EquipmentSlot::Shoulders, EquipmentSlot::AnyFinger, EquipmentSlot::Weapon}) {
        Platform::GameObject* slotObject = Platform::GameObject::Create("SchematicSetTemplate-Slot");
        slotObject->GetTransform().SetParent(&row->GetTransform(), false);
        slotObject->AddComponent<Platform::UI::TouchArea>();
        auto* slot = slotObject->AddComponent<Corvane::Lair::Items::SchematicSlot>();
        slot->Slot = kind;
        slot->Spec = Corvane::Units::UnitSpec::AnySpec;
        set->Slots.emplace_back(slot);
    }
    return row;
}

}  // namespace TestSupport
