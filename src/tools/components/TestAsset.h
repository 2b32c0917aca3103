#pragma once

#include <vector>

#include "platform/assets/AssetJson.h"
#include "tools/components/ChildAsset.h"

namespace Corvane::Tools {

// A test asset of children; nothing reads it.
class TestAsset {
public:
    std::vector<ChildAsset> Children;
};

inline void from_json(const nlohmann::json& j, TestAsset& a) {
    Platform::Json::RequireObject(j, "TestAsset");
    Platform::Json::Read(j, "Children", a.Children);
}

}  // namespace Corvane::Tools
