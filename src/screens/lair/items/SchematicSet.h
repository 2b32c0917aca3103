#pragma once

#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "items/EquipmentSetAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "screens/lair/items/SchematicSlot.h"

namespace Corvane::Lair::Items {

class SchematicsFilter;

// One row of the schematics list (the panel's authored row template): a set's title and background and
// its item slots. A touched slot
// reports the set, the slot's kind (None when the set has no item there) and specialisation.
class SchematicSet : public Platform::Component {
public:
    using EquipmentSetAsset = Units::Items::EquipmentSetAsset;

    const EquipmentSetAsset* EquipmentSetSO = nullptr;
    std::string TitleKey;
    std::string BackgroundSprite;
    std::vector<Platform::ObjectRef<SchematicSlot>> Slots;

    ::Callback<const EquipmentSetAsset*, Units::Items::EquipmentSlot, Units::UnitSpec, SchematicSet*> OnSelect{1, false};

    // The fragment counts come from the lair's player.
    void Setup(const EquipmentSetAsset& set, SchematicsFilter& items, bool isRequestSet);
    void InnerSetup(SchematicsFilter& items, bool isRequestSet);
    void Release();
    void OnDestroy() override { Release(); }
    // A copy of a row template keeps its own slots.
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void SlotClicked(SchematicSlot* slot);
};

}  // namespace Corvane::Lair::Items
