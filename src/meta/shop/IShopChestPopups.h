#pragma once

#include <functional>
#include <memory>

#include "net/records/rewards/RewardInfo.h"

namespace Corvane::Shop {

// Opens the chest-opening popup of a purchase's reward and calls `closed` once, when the player is
// done with it. Installed by the composition root over the game's chest popups; none: the chests
// are skipped and `closed` runs at once.
class IShopChestPopups {
public:
    virtual ~IShopChestPopups() = default;
    virtual void OpenChestPopup(const std::shared_ptr<POCO::RewardInfo>& reward, std::function<void()> closed) = 0;

    static inline IShopChestPopups* Current = nullptr;
};

}  // namespace Corvane::Shop
