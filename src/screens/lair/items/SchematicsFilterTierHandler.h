#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "screens/lair/items/SchematicsFilterHandler.h"

namespace Corvane::Lair::Items {

// The tier bar: its choice is shown by one marker object per item, the chosen one's alone active,
// in place of the selected icon's sprite.
class SchematicsFilterTierHandler : public SchematicsFilterHandler {
public:
    std::vector<Platform::ObjectRef<Platform::GameObject>> Markers;

    void SelectItem(int itemIndex, bool shouldOpen) override;
};

}  // namespace Corvane::Lair::Items
