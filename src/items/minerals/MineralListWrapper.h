#pragma once

#include "items/minerals/MineralAsset.h"
#include "platform/assets/AssetJson.h"

#include <vector>

namespace Corvane::Minerals {

// A list of minerals as one value, so that a dictionary can hold a list per key.
struct MineralListWrapper {
    std::vector<MineralAsset> Wrapper{};
};

inline void from_json(const nlohmann::json& j, MineralListWrapper& a) {
    Platform::Json::RequireObject(j, "MineralListWrapper");
    Platform::Json::Read(j, "Wrapper", a.Wrapper);
}

}  // namespace Corvane::Minerals
