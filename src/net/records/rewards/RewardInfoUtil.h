#pragma once

#include <memory>
#include <string>

#include "net/records/rewards/RewardInfo.h"

namespace POCO {

// Copies and text of reward records.
class RewardInfoUtil {
public:
    // A copy that shares nothing with its source: every list and every record in it, at any depth
    // (booster contents, items, materials, potions, mail with its own rewards, chest contents and
    // upgrade boxes), is a copy, so that changing the copy never shows in the source. Missing
    // lists, elements and mail rewards stay missing, but for each booster reward's, copied as
    // CloneBoosterReward does.
    static std::shared_ptr<RewardInfo> Clone(const RewardInfo& source);
    // A new booster reward with the source's BoosterId and a copy of each element of its four
    // lists; a list the source lacks is empty in the copy, and the envelope is not copied.
    static std::shared_ptr<BoosterReward> CloneBoosterReward(const BoosterReward& source);
    // "SoftCurrency: {0}, HardCurrency: {1}, Items: {2}", {2} naming the item list when there is one
    // and empty when there is none.
    static std::string ToString(const RewardInfo& reward);
};

}  // namespace POCO
