#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "net/records/rewards/RewardInfo.h"

namespace Corvane::Configuration {

// A reward as the game's authored files write it: any of "SoftCurrency", "HardCurrency",
// "Experience", "Minerals" ([{"Id", "Quantity"}]) and "BoosterReward" (chests: [{"BoosterId",
// "Minerals"}]). A field of the wrong kind refuses the document, named by `owner`.
class AuthoredRewardInfo {
public:
    static POCO::RewardInfo Read(const nlohmann::json& j, const std::string& owner);
};

}  // namespace Corvane::Configuration
