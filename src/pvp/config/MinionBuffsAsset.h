#pragma once

#include <vector>

#include "pvp/config/BuffConfigJson.h"

namespace Corvane::Multiplayer {

// The buffs of minions by rarity: each row's values are percentages; rows are looked up in list order.
class MinionBuffsAsset {
public:
    std::vector<POCO::Multiplayer::MinionBuffConfig> BuffsConfig{};
};

inline void from_json(const nlohmann::json& j, MinionBuffsAsset& a) {
    Platform::Json::RequireObject(j, "MinionBuffsAsset");
    Platform::Json::Read(j, "BuffsConfig", a.BuffsConfig);
}

}  // namespace Corvane::Multiplayer
