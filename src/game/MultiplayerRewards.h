#pragma once

#include <memory>

#include "net/records/pvp/ClassType.h"
#include "player/handler/IMultiplayerRewards.h"

namespace POCO::Multiplayer {
struct MultiplayerData;
}
namespace Corvane::Multiplayer {
class MultiplayerInventory;
}

namespace Platform {
class GameObject;
}

namespace Corvane::Game {

// The mode's side of a reward: a chest's minions and formations, and granted upgrade boxes, are
// appended to the player's mode record and offered to the mode's inventory with a new-item badge;
// the inventory is sorted again, and the chest's soul stones, then rubies, go to the player with the
// bonus. The inventory is the player's, built when the player is converted and again when its mode
// record has been replaced since.
class MultiplayerRewards final : public Players::IMultiplayerRewards {
public:
    void AddNewContent(const POCO::Multiplayer::ChestContent& content) override;
    void AddNewUpgradeBoxes(const std::vector<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>& boxes) override;
    void AddMinions(const Wire::List<std::shared_ptr<POCO::Multiplayer::Minion>>& minions) override;
    void AddFormations(const Wire::List<std::shared_ptr<POCO::Multiplayer::Formation>>& formations) override;
    void ReoderInventory() override;
    void GiveChestCurrencies(const POCO::Multiplayer::ChestContent& content) override;
    // Sized by the mode configuration's slots and cells (none cached: no slot is equipped).
    std::shared_ptr<Multiplayer::MultiplayerInventory> GetMultiplayerMinions(
        const std::shared_ptr<POCO::Multiplayer::MultiplayerData>& data) override;
    // The player's inventory (none without a player or a mode record).
    Multiplayer::MultiplayerInventory* Inventory();
    // Whether the notification manager holds a new-item badge of that id and kind.
    static bool HasNewItemBadge(int id, POCO::Multiplayer::ClassType type);
    // A card's badge pointed at its entry (`Multiplayer::ItemRenderer::ShowItemBadge`).
    static void ShowItemBadge(Platform::GameObject& badge, int id, POCO::Multiplayer::ClassType type);
};

}  // namespace Corvane::Game
