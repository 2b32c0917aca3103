/*
 * Describes one row that ties a required number of friends to a soft-currency and an experience
 * multiplier.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// One entry of the friend-bonus table.
struct FriendBonusModel : Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t FriendsRequired = 0;
    // Both multipliers start at 0, not 1, so multiplying by a row that was not filled gives 0
    // instead of the unchanged amount.
    float SoftCurrencyMultiplier = 0.0f;
    float ExperienceMultiplier = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<FriendBonusModel>(
        Wire::Key<0>(&FriendBonusModel::Id, "Id"),
        Wire::Key<1>(&FriendBonusModel::FriendsRequired, "FriendsRequired"),
        Wire::Key<2>(&FriendBonusModel::SoftCurrencyMultiplier, "SoftCurrencyMultiplier"),
        Wire::Key<3>(&FriendBonusModel::ExperienceMultiplier, "ExperienceMultiplier"));
};

using FriendBonusModelFormatter = Wire::Formatter<FriendBonusModel>;

}  // namespace POCO
