#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/records/rewards/RewardInfo.h"
#include "net/records/vip_offers/OfferConfig.h"
#include "screens/map/rewards/IconsToCreate.h"

namespace Corvane::GUI::Panels {

// Opens the raid rewards popup through the popup handler: the template "RaidRewardsPopup" of
// "popups/raidrewards", set up with the rewards, its two texts and the after-chest texts. `loaded`
// runs once the popup shows; `collected` once, after the popup confirmed and was asked to close, or
// at once when it cannot open (blocked popups, a missing template), so the opener never waits for ever.
class RaidRewardsPopups {
public:
    static constexpr const char* PopupPath = "RaidRewardsPopup";
    static constexpr const char* PopupBundlePath = "popups/raidrewards";

    struct Options {
        Rewards::IconsToCreate Icons = Rewards::IconsToCreate::Currency | Rewards::IconsToCreate::Booster;
        std::string AfterChestsTitle;
        std::string AfterChestsDescription;
        std::string SoundGroup;
        bool ShowDoubleLoot = false;
    };

    static void Open(const std::shared_ptr<POCO::RewardInfo>& rewards, const std::string& title, const std::string& description,
                     const Options& options, std::function<void()> loaded, std::function<void()> collected);
    // The same popup for a special offer's rewards: never with the double loot (whatever the options
    // say), and its chests open as the offer's.
    static void OpenOfferRewardsPopup(const POCO::Offer::OfferConfig& offer, const std::shared_ptr<POCO::RewardInfo>& rewards,
                                      const std::string& title, const std::string& description, const Options& options,
                                      std::function<void()> loaded, std::function<void()> collected);

private:
    static void OpenPopup(const std::optional<POCO::Offer::OfferConfig>& offer, const std::shared_ptr<POCO::RewardInfo>& rewards,
                          const std::string& title, const std::string& description, const Options& options,
                          std::function<void()> loaded, std::function<void()> collected);
};

}  // namespace Corvane::GUI::Panels
