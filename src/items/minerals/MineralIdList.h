#pragma once

#include "platform/assets/AssetJson.h"

#include <vector>

namespace Corvane::Minerals {

// Mineral ids as one stored value.
struct MineralIdList {
    std::vector<int> Ids{};
};

inline void from_json(const nlohmann::json& j, MineralIdList& a) {
    Platform::Json::RequireObject(j, "MineralIdList");
    Platform::Json::Read(j, "Ids", a.Ids);
}

}  // namespace Corvane::Minerals
