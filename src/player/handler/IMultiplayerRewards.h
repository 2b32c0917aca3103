#pragma once

#include <memory>
#include <vector>

#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/UpgradeBox.h"

namespace POCO::Multiplayer {
struct MultiplayerData;
}
namespace Corvane::Multiplayer {
class MultiplayerInventory;
}

namespace Corvane::Players {

// What the player-against-player mode does with the player's mode record: the inventory it builds
// from it when the player is converted, and the chests and upgrade boxes of a reward, whose minions
// and formations go into that inventory, with the chest's soul stones and rubies. Installed by the
// mode; without it the player has no mode inventory and the chests' currencies are still given.
class IMultiplayerRewards {
public:
    virtual ~IMultiplayerRewards() = default;
    virtual void AddNewContent(const POCO::Multiplayer::ChestContent& content) = 0;
    virtual void AddNewUpgradeBoxes(const std::vector<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>& boxes) = 0;
    // The mode's inventory of a record (none for none).
    virtual std::shared_ptr<Multiplayer::MultiplayerInventory> GetMultiplayerMinions(
        const std::shared_ptr<POCO::Multiplayer::MultiplayerData>& data) = 0;

    static inline IMultiplayerRewards* Current = nullptr;
};

}  // namespace Corvane::Players
