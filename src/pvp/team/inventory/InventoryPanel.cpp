#include "pvp/team/inventory/InventoryPanel.h"

#include "platform/engine/GameObject.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"

namespace Corvane::Multiplayer {

namespace {

InventoryPanelMediator* MediatorOf(InventoryPanel& panel) {
    return panel.GetGameObject() != nullptr ? panel.GetGameObject()->GetComponent<InventoryPanelMediator>() : nullptr;
}

}  // namespace

void InventoryPanel::StartOpeningPanel() {
    if (auto* player = Players::PlayerHandler::CurrentPlayer(); player != nullptr && player->MultiplayerInventory != nullptr) {
        player->MultiplayerInventory->SortItems();
    }
    if (auto* mediator = MediatorOf(*this)) {
        mediator->Open();
        mediator->SelectFilter(nullptr);
    }
    BasePanel::StartOpeningPanel();
}

void InventoryPanel::StartClosingPanel() {
    if (auto* mediator = MediatorOf(*this)) mediator->GoBack();
    BasePanel::StartClosingPanel();
}

}  // namespace Corvane::Multiplayer
