#pragma once

#include "meta/shop/IShopChestPopups.h"

namespace Corvane::Game {

// The shop's bought boosters open in the game's chest-opening popup, the one the level results use;
// without one installed the chests are skipped and the shop goes on at once.
class ShopChestPopups final : public Shop::IShopChestPopups {
public:
    void OpenChestPopup(const std::shared_ptr<POCO::RewardInfo>& reward, std::function<void()> closed) override;
};

}  // namespace Corvane::Game
