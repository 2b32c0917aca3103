#pragma once

#include "player/model/IItemBadges.h"

namespace Corvane::Game {

// The inventory slots' new-item badges and the schematic slots' completed-recipe badges on the run's
// notification manager: a slot's badge object carries a NotificationIconInventory or a
// NotificationIconFragment. Without a manager nothing is raised or shown.
class ItemBadges final : public Players::IItemBadges {
public:
    void AddInventoryBadge(int slotPosition, float delay) override;
    void RemoveInventoryBadge(int slotPosition, float wait) override;
    void AddFragmentBadge(int setId) override;
    void ShowInventoryBadge(Platform::GameObject* icon, int slotPosition) override;
    void ShowFragmentBadge(Platform::GameObject* icon, int setId) override;
};

}  // namespace Corvane::Game
