#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/map/rewards/IMultiplayerPrizeLooks.h"
#include "screens/map/worldmap/ISinglePlayerChestRewards.h"

namespace Corvane::Game {

// What the map screens show of the player-against-player prizes: the minions of a single-player
// level's chests (the level panel) and the minion and upgrade-box looks of an opened chest (the
// reward grid), from the player-against-player configuration. Those assets belong to the
// player-against-player loading stage, which the world map may open before; what is not yet in the
// registry is loaded from its bundle on first use and kept there, so the stage finds it filled.
class MultiplayerRewardLooks final : public GUI::WorldMap::ISinglePlayerChestRewards,
                                     public GUI::Rewards::IMultiplayerPrizeLooks {
public:
    std::vector<std::string> MinionIcons(int levelId) override;
    std::optional<MinionLook> Minion(int modelId) override;
    std::optional<std::string> UpgradeBoxIcon(int upgradeBoxConfigId) override;
    void MinionDropped(const std::string& modelName) override;
};

}  // namespace Corvane::Game
