#pragma once

#include "screens/map/entry/ILevelEntryPopups.h"

namespace Corvane::GUI::Entry {

// The world map's road popups through the popup handler: the power-up, boss-for-hire and raid
// confirmation popups from their templates, and the raid rewards popup through its own opener. Each
// result closes its popup first, then reports once; a popup that cannot open (blocked popups, a
// missing template or one of another kind) reports a cancel, so the road never waits for ever.
class LevelEntryPopups final : public ILevelEntryPopups {
public:
    void OpenPowerUpPopup(Level::Level& level, PowerUpResult result) override;
    void OpenBossForHirePopup(const std::vector<std::shared_ptr<POCO::BossForHire>>& bosses,
                              BossForHireResult result) override;
    void OpenRaidConfirmationPopup(Level::Level& level, RaidResult result) override;
    void OpenRaidRewardsPopup(const std::shared_ptr<POCO::RewardInfo>& rewards, const std::string& title,
                              const std::string& description, std::function<void()> loaded,
                              std::function<void()> collected) override;
    void CancelLaunchPopups() override;
};

}  // namespace Corvane::GUI::Entry
