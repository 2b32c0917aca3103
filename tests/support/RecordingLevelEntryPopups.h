/*
 * Two test doubles for entering a level: one takes the popups, the other the loading of hired
 * bosses' bundles. Neither answers by itself. A call stores its arguments and its callback in a
 * list, and the test later runs the stored callback to play the player's choice or the bundle's
 * arrival. Entries stay in their lists after being answered, so an index follows opening order
 * throughout a test.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/map/entry/IHiredBossBundles.h"
#include "screens/map/entry/ILevelEntryPopups.h"

namespace TestSupport {

// Records the popups the world map's roads open and keeps their results for the test to answer.
class RecordingLevelEntryPopups : public Corvane::GUI::Entry::ILevelEntryPopups {
public:
    std::vector<PowerUpResult> PowerUps;
    // Filled by the same call as BossesForHire, so OfferedBosses[i] is the list shown by the popup
    // whose result is BossesForHire[i].
    std::vector<std::vector<std::shared_ptr<POCO::BossForHire>>> OfferedBosses;
    std::vector<BossForHireResult> BossesForHire;
    std::vector<RaidResult> Raids;
    struct Rewards {
        std::shared_ptr<POCO::RewardInfo> Info;
        std::string Title, Description;
        std::function<void()> Loaded, Collected;
    };
    std::vector<Rewards> RaidRewards;
    int Cancels = 0;

    void OpenPowerUpPopup(Corvane::Level::Level&, PowerUpResult result) override { PowerUps.push_back(std::move(result)); }
    void OpenBossForHirePopup(const std::vector<std::shared_ptr<POCO::BossForHire>>& bosses,
                              BossForHireResult result) override {
        OfferedBosses.push_back(bosses);
        BossesForHire.push_back(std::move(result));
    }
    void OpenRaidConfirmationPopup(Corvane::Level::Level&, RaidResult result) override { Raids.push_back(std::move(result)); }
    void OpenRaidRewardsPopup(const std::shared_ptr<POCO::RewardInfo>& rewards, const std::string& title,
                              const std::string& description, std::function<void()> loaded,
                              std::function<void()> collected) override {
        RaidRewards.push_back({rewards, title, description, std::move(loaded), std::move(collected)});
    }
    // Cancels the open launch popup the way the popup would: its cancel result runs.
    void CancelLaunchPopups() override {
        ++Cancels;
        // The call is counted either way; the latest power-up result runs only when the test has
        // set CancelPending, so by default a cancel leaves the popup unanswered.
        if (!PowerUps.empty() && CancelPending) {
            // Runs a copy, because the result may open another power-up popup, and that push_back
            // can reallocate PowerUps while the stored function is still executing.
            auto result = PowerUps.back();
            result(false, {});
        }
    }
    bool CancelPending = false;
};

// Holds the hired bosses' bundle load until the test lets it arrive.
class RecordingHiredBossBundles : public Corvane::GUI::Entry::IHiredBossBundles {
public:
    std::vector<std::vector<std::shared_ptr<POCO::BossForHire>>> Requests;
    std::vector<std::function<void()>> Pending;

    void LoadHiredBossBundles(const std::vector<std::shared_ptr<POCO::BossForHire>>& bosses,
                              std::function<void()> loaded) override {
        Requests.push_back(bosses);
        Pending.push_back(std::move(loaded));
    }
    // An index without a request throws std::out_of_range, which fails the test at that point
    // instead of passing unnoticed.
    void Arrive(std::size_t index) { Pending.at(index)(); }
};

}  // namespace TestSupport
