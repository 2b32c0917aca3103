#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "app/config/FragmentLocal.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Configuration {

// The recipe fragments a reward names for one unit type: {"Fragments": [{"Id", "Quantity"}, ...]}.
struct FragmentList {
    std::vector<FragmentLocal> Fragments;
};

inline void from_json(const nlohmann::json& j, FragmentList& l) {
    Platform::Json::RequireObject(j, "FragmentList");
    Platform::Json::Read(j, "Fragments", l.Fragments);
}

}  // namespace Corvane::Configuration
