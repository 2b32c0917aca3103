#pragma once

#include <vector>

#include "items/EquipmentSetAsset.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Units::Items {

// Equipment sets as one stored value, for the authoring tables of sets.
struct EquipmentSetList {
    std::vector<EquipmentSetAsset> Sets{};
};

inline void from_json(const nlohmann::json& j, EquipmentSetList& a) {
    Platform::Json::RequireObject(j, "EquipmentSetList");
    Platform::Json::Read(j, "Sets", a.Sets);
}

}  // namespace Corvane::Units::Items
