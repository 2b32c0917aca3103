#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::SpecialEvents {

// The special events and their objectives.
class SpecialEventsAsset {
};

inline void from_json(const nlohmann::json& j, SpecialEventsAsset&) {
    Platform::Json::RequireObject(j, "SpecialEventsAsset");
}

}  // namespace Corvane::SpecialEvents
