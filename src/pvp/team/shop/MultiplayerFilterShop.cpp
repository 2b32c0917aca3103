/*
 * Passes a filter button's press to its shop panel with the button's section, and does nothing if
 * the panel is gone.
 */
#include "pvp/team/shop/MultiplayerFilterShop.h"

#include "platform/engine/CloneMap.h"
#include "pvp/team/shop/MultiplayerShopPanel.h"

namespace Corvane::Multiplayer {

void MultiplayerFilterShop::OnClick() {
    if (MultiplayerShopPanel* panel = Panel.Get()) panel->OnFilterItem(FilterType);
}

void MultiplayerFilterShop::RemapReferences(const Platform::CloneMap& map) { Panel = map.Map(Panel); }

}  // namespace Corvane::Multiplayer
