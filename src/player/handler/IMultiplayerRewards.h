#pragma once

#include <memory>
#include <vector>

#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/UpgradeBox.h"

namespace Corvane::Players {

// What the player-against-player mode does with the chests and upgrade boxes of a reward: its
// minions and formations go into the mode's inventory, with the chest's soul stones and rubies.
// Installed by the mode; without it the chests' currencies are still given.
class IMultiplayerRewards {
public:
    virtual ~IMultiplayerRewards() = default;
    virtual void AddNewContent(const POCO::Multiplayer::ChestContent& content) = 0;
    virtual void AddNewUpgradeBoxes(const std::vector<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>& boxes) = 0;

    static inline IMultiplayerRewards* Current = nullptr;
};

}  // namespace Corvane::Players
