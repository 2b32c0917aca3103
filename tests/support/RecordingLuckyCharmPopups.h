#pragma once

#include <functional>
#include <vector>

#include "meta/vip/ILuckyCharmRefillPopups.h"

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

    void OpenLuckyCharmRefillPopup(int video, int rubies, int price, RefillResult result) override {
        Refills.push_back({video, rubies, price, std::move(result)});
    }
    void OpenLuckyCharmAmmountPopup(int selected, int rate, bool raiding, AmmountResult result) override {
        Ammounts.push_back({selected, rate, raiding, std::move(result)});
    }
    void ShowLuckyCharmVideoReward(std::function<void()> watched) override { Videos.push_back(std::move(watched)); }
};

}  // namespace TestSupport
