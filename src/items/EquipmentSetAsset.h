#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Units::Items {

// An equipment set of the catalogue.
class EquipmentSetAsset {
public:
    int Id{};};

inline void from_json(const nlohmann::json& j, EquipmentSetAsset& a) {
    Platform::Json::RequireObject(j, "EquipmentSetAsset");
    Platform::Json::Read(j, "Id", a.Id);
}

}  // namespace Corvane::Units::Items
