#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meta/powerups/PowerUpAsset.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/social/BossForHire.h"

namespace Corvane::Level {
class Level;
}

namespace Corvane::GUI::Entry {

// The popups the play and raid roads of the world map open. Each reports once; the road closes the
// popup in its result. The screens install an implementation; without one the roads that need a
// popup go no further than where it would open.
class ILevelEntryPopups {
public:
    // What the power-up popup spent from the player's purse while it was open.
    struct PowerUpChoice {
        std::vector<const PowerUps::PowerUpAsset*> SelectedPowerUps;
        int HardCurrencySpent = 0;
        int SoftCurrencySpent = 0;
        // The VIP points the ruby purchases earned, each rounded on its own; a refund takes back
        // exactly these.
        int VipPointsEarned = 0;
    };
    using PowerUpResult = std::function<void(bool confirmed, const PowerUpChoice& choice)>;
    using BossForHireResult = std::function<void(bool confirmed)>;
    // Confirmed with the rewards of the raid the popup performed on the server.
    using RaidResult = std::function<void(bool confirmed, const std::shared_ptr<POCO::RewardInfo>& rewards)>;

    virtual ~ILevelEntryPopups() = default;
    virtual void OpenPowerUpPopup(Level::Level& level, PowerUpResult result) = 0;
    virtual void OpenBossForHirePopup(const std::vector<std::shared_ptr<POCO::BossForHire>>& bosses,
                                      BossForHireResult result) = 0;
    virtual void OpenRaidConfirmationPopup(Level::Level& level, RaidResult result) = 0;
    // The raid's rewards with the given title and description keys; `loaded` once it shows,
    // `collected` when the player closes it.
    virtual void OpenRaidRewardsPopup(const std::shared_ptr<POCO::RewardInfo>& rewards, const std::string& title,
                                      const std::string& description, std::function<void()> loaded,
                                      std::function<void()> collected) = 0;
    // Cancels the power-up and boss-for-hire popups that are open; their cancel results follow.
    virtual void CancelLaunchPopups() = 0;

    static inline ILevelEntryPopups* Current = nullptr;
};

}  // namespace Corvane::GUI::Entry
