#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetJson.h"
#include "player/helpers/BoosterEquipmentList.h"

namespace Corvane::Players {

// The equipment sets a booster can give, in the order the shop's preview shows them.
struct BoosterEquipmentSets {
    std::vector<BoosterEquipmentList> Sets;
};

// {"Sets": [{"List": [...]}, ...]}; a missing list stays empty.
inline void from_json(const nlohmann::json& j, BoosterEquipmentSets& s) {
    Platform::Json::RequireObject(j, "BoosterEquipmentSets");
    Platform::Json::Read(j, "Sets", s.Sets);
}

}  // namespace Corvane::Players
