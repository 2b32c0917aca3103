/*
 * Turns the whole weeks since a fixed reference date into an index that cycles through the reward
 * groups.
 */
#include "net/shared/SharedUpgradBoxUtil.h"

#include "net/shared/WrappingInt.h"
#include "platform/time/TimeSpan.h"

namespace SharedUtil::Multiplayer {

std::int32_t SharedUpgradBoxUtil::GetGuildRaidUpgradeBoxIndex(std::int32_t upgradeBoxesToGuildRaidSize) {
    return GetGuildRaidUpgradeBoxIndex(upgradeBoxesToGuildRaidSize, Platform::DateTime::UtcNow());
}

std::int32_t SharedUpgradBoxUtil::GetGuildRaidUpgradeBoxIndex(std::int32_t upgradeBoxesToGuildRaidSize,
                                                             Platform::DateTime utcNow) {
    // A Wednesday; both dates are taken as they stand, without a time-zone change.
    const Platform::DateTime reference(2019, 1, 2, 16, 0, 0);
    const std::int32_t days = (utcNow - reference).Days();
    // Week 0 begins seven days after the reference, so the index is not negative from then on.
    // After 21 days the week is 2, and with 2 groups the index is 0.
    const std::int32_t week = WrapSub(days / 7, 1);
    return WrapRem(week, upgradeBoxesToGuildRaidSize);
}

}  // namespace SharedUtil::Multiplayer
