/*
 * When the component wakes, it passes the scene's shop panel to the lair panel, provided both
 * references resolve.
 */
#include "pvp/ui/LairPanelReferenceSetter.h"

#include "pvp/ui/MultiplayerLairPanel.h"

namespace Corvane::Multiplayer {

void LairPanelReferenceSetter::Awake() {
    MultiplayerLairPanel* lair = LairPanel.Get();
    UI::BasePanel* shop = ShopPanel.Get();
    if (lair != nullptr && shop != nullptr) lair->SetCachedShopPanel(shop);
}

}  // namespace Corvane::Multiplayer
