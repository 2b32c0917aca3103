/*
 * Accepts only a dragged renderer that is at the party, and hands hover, leave and drop over to
 * the inventory panel's mediator, which does the unequipping. With no mediator instance, all three
 * do nothing.
 */
#include "pvp/team/inventory/UnequipContainerDropSpot.h"

#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/ItemRenderer.h"

namespace Corvane::Multiplayer {

// The null test comes first, so a drag without a renderer is refused before IsAtParty is read.
bool UnequipContainerDropSpot::ValidateDrop(ItemRenderer* dragged) { return dragged != nullptr && dragged->IsAtParty; }

void UnequipContainerDropSpot::Over(ItemRenderer* dragged) {
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->OverUnequip(dragged);
}

void UnequipContainerDropSpot::Out(ItemRenderer* dragged) {
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->OutUnequip(dragged);
}

void UnequipContainerDropSpot::Drop(ItemRenderer* dragged) {
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->Unequip(dragged);
}

}  // namespace Corvane::Multiplayer
