/*
 * Numbers and titles the template bundle for a given month, and reads that template from JSON. The
 * Id carries the month: DailyLoginRewardBundleByDate counts it from the reference month and
 * GetEndDate turns it back into a date, so both must use the same reference.
 */
#include "player/handler/DailyLoginRewardCollection.h"

#include <nlohmann/json.hpp>

#include "platform/assets/AssetJson.h"

namespace Corvane::LoginRewards {

DailyLoginRewardBundle DailyLoginRewardCollection::DailyLoginRewardBundleByDate(Platform::DateTime date) const {
    DailyLoginRewardBundle bundle = Rewards.Clone();
    const int month = date.Month();
    bundle.BundleName = std::string("GenericMonth") + (month < 10 ? "0" : "") + std::to_string(month);
    // January 2020 is 12 + 1 - 9 = 4 months after September 2019, so its Id is 4 + 39 = 43.
    bundle.Id = MonthDifference(date, ReferenceDate) + ReferenceId;
    return bundle;
}

int DailyLoginRewardCollection::MonthDifference(Platform::DateTime lValue, Platform::DateTime rValue) {
    return (lValue.Year() - rValue.Year()) * 12 + lValue.Month() - rValue.Month();
}

Platform::DateTime DailyLoginRewardCollection::GetEndDate(const DailyLoginRewardBundle& bundle) {
    // The + 1 moves to the following month: Id 39 ends on 1 October 2019.
    return ReferenceDate.AddMonths(bundle.Id - ReferenceId + 1);
}

void from_json(const nlohmann::json& j, DailyLoginRewardCollection& collection) {
    Platform::Json::RequireObject(j, "DailyLoginRewardCollection");
    auto rewards = j.find("Rewards");
    if (rewards == j.end() || rewards->is_null()) return;
    Platform::Json::RequireObject(*rewards, "DailyLoginRewardCollection.Rewards");
    Platform::Json::Read(*rewards, "Id", collection.Rewards.Id);
    Platform::Json::Read(*rewards, "BundleName", collection.Rewards.BundleName);
    std::vector<DailyLoginReward> days;
    Platform::Json::Read(*rewards, "LoginRewards", days);
    // A new list is allocated, so clones that share the old one keep their days.
    collection.Rewards.LoginRewards = std::make_shared<std::vector<DailyLoginReward>>(std::move(days));
}

}  // namespace Corvane::LoginRewards
