#pragma once

#include "meta/shop/IShopRewardPopup.h"
#include "screens/map/rewards/IconsToCreate.h"
#include "screens/map/rewards/SingleRewardPopups.h"

namespace Corvane::Game {

// The event shop's rewards in the world-map screens' single reward popup, with every icon kind.
class ShopRewardPopup final : public Shop::IShopRewardPopup {
public:
    void Open(const std::shared_ptr<POCO::RewardInfo>& rewards, const std::string& titleKey, const std::string& subtitleKey,
              const std::string& buttonLabelKey, std::function<void()> closed) override {
        GUI::Panels::SingleRewardPopups::Open(rewards, titleKey, subtitleKey, buttonLabelKey, GUI::Rewards::IconsToCreate::All,
                                              [closed](bool) {
                                                  if (closed) closed();
                                              });
    }
};

}  // namespace Corvane::Game
