#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/records/rewards/RewardInfo.h"
#include "player/handler/IRewardBundles.h"

namespace Corvane::Game {

// The bundles a reward's icons and models need, loaded as one load with their dependencies through the
// asset manager before the player handler applies the reward: the chest opening popup's, then, when the
// reward has a booster list, the trinket and mineral icon atlases for items and minerals and, for each
// fragment, its equipment's icon atlas and its models' bundles for its kind with every "any" part taken
// from the current boss, each name once.
class RewardBundles final : public Players::IRewardBundles {
public:
    static constexpr const char* OpenChestBundle = "popups/openchest";

    void LoadRewardBundles(const POCO::RewardInfo& reward, std::function<void()> loaded) override;

    // A name the bundle table does not hold (an equipment class without an icon atlas) is left out with
    // a warning, and an equipment with no icon atlas entry adds none: asking for either would end the
    // load in the error popup, and the reward would never arrive.
    static std::vector<std::string> BundlesOfReward(const POCO::RewardInfo& reward);
};

}  // namespace Corvane::Game
