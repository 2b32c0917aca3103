/*
 * Holds the two currency amounts and the item text that a FeedbackMessageModel can point to
 * through Rewards.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO::Feedback {

// The rewards attached to a feedback message.
struct FeedbackRewardsModel : Misc::ReturnPackage {
    std::int32_t Rubies = 0;
    std::int32_t Gold = 0;
    // One text rather than a list, and this record neither splits nor checks it.
    Wire::Text Items;

    static constexpr auto WireKeys = Wire::Keys<FeedbackRewardsModel>(
        Wire::Key<0>(&FeedbackRewardsModel::Rubies, "Rubies"),
        Wire::Key<1>(&FeedbackRewardsModel::Gold, "Gold"),
        Wire::Key<2>(&FeedbackRewardsModel::Items, "Items"));
};

using FeedbackRewardsModelFormatter = Wire::Formatter<FeedbackRewardsModel>;

}  // namespace POCO::Feedback
