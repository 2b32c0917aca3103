#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetJson.h"
#include "units/core/NpcName.h"

namespace Corvane::Units {

// Names given to NPC units; loaded by its users without a registry entry.
class NameCollectionAsset {
public:
    std::vector<NpcName> NameList;
};

inline void from_json(const nlohmann::json& j, NameCollectionAsset& a) {
    Platform::Json::RequireObject(j, "NameCollectionAsset");
    Platform::Json::Read(j, "NameList", a.NameList);
}

}  // namespace Corvane::Units
