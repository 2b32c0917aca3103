#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The chests and teams of the mode's tutorials.
class TutorialChestsAsset {
};

inline void from_json(const nlohmann::json& j, TutorialChestsAsset&) {
    Platform::Json::RequireObject(j, "TutorialChestsAsset");
}

}  // namespace Corvane::Multiplayer
