#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/time/DateTime.h"
#include "player/handler/DailyLoginRewardBundle.h"

namespace Corvane::LoginRewards {

// The daily login rewards: one template bundle that repeats every calendar month. A month's bundle
// is numbered from the reference month (September 2019 is 39) and titled "GenericMonthMM"; it ends
// at the first instant of the following month.
class DailyLoginRewardCollection {
public:
    static constexpr int ReferenceId = 39;
    static inline const Platform::DateTime ReferenceDate{2019, 9, 1};

    DailyLoginRewardBundle Rewards;

    DailyLoginRewardBundle DailyLoginRewardBundleByDate(Platform::DateTime date) const;
    // Whole months from rValue's month to lValue's; days and times are ignored.
    static int MonthDifference(Platform::DateTime lValue, Platform::DateTime rValue);
    static Platform::DateTime GetEndDate(const DailyLoginRewardBundle& bundle);
};

void from_json(const nlohmann::json& j, DailyLoginRewardCollection& collection);

}  // namespace Corvane::LoginRewards
