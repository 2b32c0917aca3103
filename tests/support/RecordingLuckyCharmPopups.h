#pragma once

#include <functional>
#include <vector>

#include "meta/vip/ILuckyCharmRefillPopups.h"
#include "net/records/vip_offers/VipTierConfig.h"

namespace TestSupport {

// Records what the lucky-charm flows open and keeps their results for the test to answer.
class RecordingLuckyCharmPopups : public Corvane::VIP::ILuckyCharmRefillPopups {
public:
    struct Refill {
        int Video, Rubies, Price;
        RefillResult Result;
    };
    struct Ammount {
        int Selected, Rate;
        bool Raiding;
        AmmountResult Result;
    };
    std::vector<Refill> Refills;
    std::vector<Ammount> Ammounts;
    std::vector<std::function<void()>> Videos;
    // The levels of the tiers whose daily reward popup opened.
    std::vector<int> DailyRewards;

    void OpenLuckyCharmRefillPopup(int video, int rubies, int price, RefillResult result) override {
        Refills.push_back({video, rubies, price, std::move(result)});
    }
    void OpenLuckyCharmAmmountPopup(int selected, int rate, bool raiding, AmmountResult result) override {
        Ammounts.push_back({selected, rate, raiding, std::move(result)});
    }
    void ShowLuckyCharmVideoReward(std::function<void()> watched) override { Videos.push_back(std::move(watched)); }
    void OpenVipRecurrentRewardsPopup(const POCO::VIP::VipTierConfig& tier) override { DailyRewards.push_back(tier.VipLevel); }
};

}  // namespace TestSupport
