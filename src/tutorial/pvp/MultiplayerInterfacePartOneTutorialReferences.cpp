/*
 * Points the holder's widget references at a clone's own objects: each one is passed through the
 * clone map and replaced by what the map returns.
 */
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"
#include "pvp/team/inventory/CustomScrollView.h"
#include "pvp/team/inventory/InventoryList.h"
#include "pvp/team/shop/MultiplayerShopPanel.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

// A reference field added to the class needs its own line here, or a cloned holder would keep the
// one it was copied with.
void MultiplayerInterfacePartOneTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    TapToEdit = map.Map(TapToEdit);
    EquipSlots = map.Map(EquipSlots);
    Party = map.Map(Party);
    QuickplayPanel = map.Map(QuickplayPanel);
    BackButton = map.Map(BackButton);
    QuickPlayButton = map.Map(QuickPlayButton);
    MinionPanel = map.Map(MinionPanel);
    InventoryScrollView = map.Map(InventoryScrollView);
    SelectedMarker = map.Map(SelectedMarker);
    CurrentFormationContainer = map.Map(CurrentFormationContainer);
    SellingContainer = map.Map(SellingContainer);
    CompareItemContainer = map.Map(CompareItemContainer);
    InventoryList = map.Map(InventoryList);
    ShopPanel = map.Map(ShopPanel);
}

}  // namespace Corvane::Tutorials
