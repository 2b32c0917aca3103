#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::LoginRewards {

// The daily login rewards.
class DailyLoginRewardCollection {
};

inline void from_json(const nlohmann::json& j, DailyLoginRewardCollection&) {
    Platform::Json::RequireObject(j, "DailyLoginRewardCollection");
}

}  // namespace Corvane::LoginRewards
