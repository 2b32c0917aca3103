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
    // A chest's parts one by one (AddNewContent is all four): its minions and its formations, each
    // badged as new; the inventory sorted again; its soul stones and rubies into the player's purse.
    virtual void AddMinions(const Wire::List<std::shared_ptr<POCO::Multiplayer::Minion>>& minions) { (void)minions; }
    virtual void AddFormations(const Wire::List<std::shared_ptr<POCO::Multiplayer::Formation>>& formations) { (void)formations; }
    virtual void ReoderInventory() {}
    virtual void GiveChestCurrencies(const POCO::Multiplayer::ChestContent& content) { (void)content; }
    // The mode's inventory of a record (none for none).
    virtual std::shared_ptr<Multiplayer::MultiplayerInventory> GetMultiplayerMinions(
        const std::shared_ptr<POCO::Multiplayer::MultiplayerData>& data) = 0;

    static inline IMultiplayerRewards* Current = nullptr;
};

}  // namespace Corvane::Players
