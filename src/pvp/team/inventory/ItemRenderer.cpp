#include "pvp/team/inventory/ItemRenderer.h"

#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"

namespace Corvane::Multiplayer {

void ItemRenderer::Render(const InventoryItem& item, int listIndex, bool atParty) {
    _item = item;
    PointerId = item.Id;
    PointerIndex = item.Index;
    PointerType = item.Type;
    ListIndex = listIndex;
    IsAtParty = atParty;
}

std::shared_ptr<POCO::Multiplayer::Minion> ItemRenderer::GetMinion() const {
    const auto* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr || player->MultiplayerInventory == nullptr) return nullptr;
    return player->MultiplayerInventory->GetMinion(_item);
}

}  // namespace Corvane::Multiplayer
