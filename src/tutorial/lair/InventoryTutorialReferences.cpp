/*
 * Moves held references over to a clone: each field is looked up in the clone map and overwritten
 * with the result, and list entries are replaced in place, so their count and order stay.
 */
#include "tutorial/lair/InventoryTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"

namespace Corvane::Tutorials {

void InventoryTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    for (auto& object : BossButton) object = map.Map(object);
    BossFrameWindow = map.Map(BossFrameWindow);
    StatsFrameWindow = map.Map(StatsFrameWindow);
    InventoryFrameWindow = map.Map(InventoryFrameWindow);
    for (auto& panel : InventoryFramePanels) panel = map.Map(panel);
    SellingStartButton = map.Map(SellingStartButton);
    SellingConfirmButton = map.Map(SellingConfirmButton);
}

}  // namespace Corvane::Tutorials
