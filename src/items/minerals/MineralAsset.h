#pragma once

#include "items/attributes/AttributeEffect.h"
#include "items/minerals/MineralType.h"
#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Minerals {

// A mineral definition: its kind, item level, enhancement and the attribute effects it gives.
class MineralAsset {
public:
    int Id{};
    std::string Name{};
    MineralType Type = MineralType::None;
    int ItemLevel{};
    float Enhancement{};
    std::vector<Units::Attributes::AttributeEffect> Effects{};};

inline void from_json(const nlohmann::json& j, MineralAsset& a) {
    Platform::Json::RequireObject(j, "MineralAsset");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Name", a.Name);
    Platform::Json::Read(j, "Type", a.Type);
    Platform::Json::Read(j, "ItemLevel", a.ItemLevel);
    Platform::Json::Read(j, "Enhancement", a.Enhancement);
    Platform::Json::Read(j, "Effects", a.Effects);
}

}  // namespace Corvane::Minerals
