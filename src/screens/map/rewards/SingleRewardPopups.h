#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/records/rewards/RewardInfo.h"
#include "screens/map/rewards/IconsToCreate.h"

namespace Corvane::GUI::Panels {

// Opens the single reward popup from its template ("popups/singlereward") with one reward and its
// texts by key; the event shop passes IconsToCreate::All with "OpenRaidRewardPopupTitle",
// "OpenRaidRewardPopupDescription" and "GenericCollect". The popup is closed when it reports, and
// `closed` then hears once whether it was collected; a popup that cannot open (no handler, popups
// blocked, a missing template or one of another kind) is heard once as not collected.
class SingleRewardPopups {
public:
    static void Open(const std::shared_ptr<POCO::RewardInfo>& rewards, const std::string& titleKey,
                     const std::string& subtitleKey, const std::string& buttonLabelKey, Rewards::IconsToCreate iconsToCreate,
                     std::function<void(bool collected)> closed = nullptr);
};

}  // namespace Corvane::GUI::Panels
