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

namespace Corvane::Game {

// The mode's side of a reward: a chest's minions and formations, and granted upgrade boxes, are
// appended to the player's mode record and offered to the mode's inventory with a new-item badge;
// the inventory is sorted again, and the chest's soul stones, then rubies, go to the player with the
// bonus. The inventory is the run's, built from the player's record when first asked for and again
// when the record is replaced.
class MultiplayerRewards final : public Players::IMultiplayerRewards {
public:
    MultiplayerRewards();
    ~MultiplayerRewards() override;

    void AddNewContent(const POCO::Multiplayer::ChestContent& content) override;
    void AddNewUpgradeBoxes(const std::vector<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>& boxes) override;
    // The player's inventory (none without a player or a mode record).
    Multiplayer::MultiplayerInventory* Inventory();
    // Whether the notification manager holds a new-item badge of that id and kind.
    static bool HasNewItemBadge(int id, POCO::Multiplayer::ClassType type);

private:
    std::unique_ptr<Multiplayer::MultiplayerInventory> _inventory;
    std::shared_ptr<POCO::Multiplayer::MultiplayerData> _of;
};

}  // namespace Corvane::Game
