#include "game/MultiplayerTeamTemplateTypes.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "pvp/team/inventory/CachedActionsManager.h"
#include "pvp/team/inventory/InventoryPanel.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/ItemRenderer.h"

namespace Corvane::Game {

void MultiplayerTeamTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    if (ComponentTypeRegistry::Find("InventoryPanelMediator") != nullptr) return;
    // "InventoryPanel" is the lair's own inventory screen.
    ComponentTypeRegistry::Register<Multiplayer::InventoryPanel>("MultiplayerInventoryPanel");
    ComponentTypeRegistry::Register<Multiplayer::InventoryPanelMediator>("InventoryPanelMediator");
    ComponentTypeRegistry::Register<Multiplayer::CachedActionsManager>("CachedActionsManager");
    ComponentTypeRegistry::Register<Multiplayer::ItemRenderer>("ItemRenderer")
        .Field("ListIndex", &Multiplayer::ItemRenderer::ListIndex)
        .Field("IsAtParty", &Multiplayer::ItemRenderer::IsAtParty);
}

}  // namespace Corvane::Game
