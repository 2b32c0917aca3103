#pragma once

#include <functional>

#include "net/records/rewards/RewardInfo.h"

namespace Corvane::Players {

// Loads the bundles a reward's icons and models need, then calls `loaded` once (from the asset
// manager's frame update, never inside the call). The composition root installs the game's
// (`game/RewardBundles`).
class IRewardBundles {
public:
    virtual ~IRewardBundles() = default;
    virtual void LoadRewardBundles(const POCO::RewardInfo& reward, std::function<void()> loaded) = 0;

    static inline IRewardBundles* Current = nullptr;
};

}  // namespace Corvane::Players
