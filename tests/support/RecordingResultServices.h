#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/rewards/RewardInfo.h"
#include "screens/map/results/IChestOpeningPopups.h"
#include "screens/map/results/IDoubleRewardPopups.h"
#include "screens/map/results/IGuildRaidResults.h"

namespace TestSupport {

// The guild client of a guild-raid level's end: records the reports and the rewards it was asked to
// apply and hands the answers back when the test says.
class RecordingGuildRaidResults final : public Corvane::GUI::Panels::IGuildRaidResults {
public:
    void FinishPlayGuildRaid(std::function<void(const std::shared_ptr<POCO::RewardInfo>&)> answer) override {
        Finishes.push_back(std::move(answer));
    }
    void ProcessRewardInfo(const std::shared_ptr<POCO::RewardInfo>& rewardInfo, std::function<void()> then) override {
        Processed.push_back(rewardInfo);
        if (then) then();
    }
    void ShowRaidProgress(Platform::GameObject& display) override { ProgressShownOn.push_back(display.Name()); }
    std::vector<std::function<void(const std::shared_ptr<POCO::RewardInfo>&)>> Finishes;
    std::vector<std::shared_ptr<POCO::RewardInfo>> Processed;
    std::vector<std::string> ProgressShownOn;
};

// The chest-opening sequence: records what it was opened with; Close ends the sequence.
class RecordingChestOpening final : public Corvane::GUI::Panels::IChestOpeningPopups {
public:
    void OpenChestOpeningPopup(const std::shared_ptr<POCO::RewardInfo>& rewardInfo, std::function<void()> closed) override {
        Opened.push_back(rewardInfo);
        Closers.push_back(std::move(closed));
    }
    void OpenOfferChestOpeningPopup(const POCO::Offer::OfferConfig& offer, const std::shared_ptr<POCO::RewardInfo>& rewardInfo,
                                    std::function<void()> closed) override {
        OfferIds.push_back(offer.Id);
        OpenChestOpeningPopup(rewardInfo, std::move(closed));
    }
    std::vector<int> OfferIds;
    void Close(std::size_t index) {
        if (index < Closers.size() && Closers[index]) Closers[index]();
    }
    std::vector<std::shared_ptr<POCO::RewardInfo>> Opened;
    std::vector<std::function<void()>> Closers;
};

// The double-reward popup: records the prices it was opened with and keeps each result for the test.
class RecordingDoubleRewardPopups final : public Corvane::GUI::Panels::IDoubleRewardPopups {
public:
    void OpenDoubleRewardPopup(const std::shared_ptr<POCO::RewardInfo>&, int price, std::function<void(bool)> result) override {
        Prices.push_back(price);
        Results.push_back(std::move(result));
    }
    std::vector<int> Prices;
    std::vector<std::function<void(bool)>> Results;
};

}  // namespace TestSupport
