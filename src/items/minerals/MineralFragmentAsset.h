#pragma once

#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Minerals {

// A rune fragment and the mineral it belongs to.
class MineralFragmentAsset {
public:
    int Id{};
    std::string Name{};
    int MineralId{};};

inline void from_json(const nlohmann::json& j, MineralFragmentAsset& a) {
    Platform::Json::RequireObject(j, "MineralFragmentAsset");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Name", a.Name);
    Platform::Json::Read(j, "MineralId", a.MineralId);
}

}  // namespace Corvane::Minerals
