#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Events {

// The sequence of elemental weeks.
class ElementalWeekAsset {
};

inline void from_json(const nlohmann::json& j, ElementalWeekAsset&) {
    Platform::Json::RequireObject(j, "ElementalWeekAsset");
}

}  // namespace Corvane::Events
