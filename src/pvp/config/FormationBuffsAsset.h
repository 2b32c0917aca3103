#pragma once

#include <vector>

#include "pvp/config/BuffConfigJson.h"

namespace Corvane::Multiplayer {

// The buffs of formations by rarity: each row's values are the base of a formation buff's curve; rows
// are looked up in list order.
class FormationBuffsAsset {
public:
    std::vector<POCO::Multiplayer::FormationBuffConfig> BuffsConfig{};
};

inline void from_json(const nlohmann::json& j, FormationBuffsAsset& a) {
    Platform::Json::RequireObject(j, "FormationBuffsAsset");
    Platform::Json::Read(j, "BuffsConfig", a.BuffsConfig);
}

}  // namespace Corvane::Multiplayer
