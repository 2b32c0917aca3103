#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "platform/time/DateTime.h"

namespace POCO::VIP {

// The player's VIP state: the points that decide the tier, and when the daily VIP reward was last given.
struct VipData : Misc::ReturnPackage {
    Platform::DateTime LastTimeRecurrentRewardsGiven;
    std::int32_t VipPoints = 0;

    static constexpr auto WireKeys = Wire::Keys<VipData>(
        Wire::Key<0>(&VipData::LastTimeRecurrentRewardsGiven, "LastTimeRecurrentRewardsGiven"),
        Wire::Key<1>(&VipData::VipPoints, "VipPoints"));
};

using VipDataFormatter = Wire::Formatter<VipData>;

}  // namespace POCO::VIP
