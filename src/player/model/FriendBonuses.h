#pragma once

#include <vector>

#include "platform/assets/AssetJson.h"
#include "player/model/FriendBonus.h"

namespace Corvane::Players {

// The friend bonuses, in the order the friends panel lists them.
class FriendBonuses {
public:
    std::vector<FriendBonus> Bonuses;
};

inline void from_json(const nlohmann::json& j, FriendBonuses& a) {
    Platform::Json::RequireObject(j, "FriendBonuses");
    Platform::Json::Read(j, "Bonuses", a.Bonuses);
}

}  // namespace Corvane::Players
