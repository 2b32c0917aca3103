#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The passive skills of minions.
class MultiplayerPassiveSkillCollection {
};

inline void from_json(const nlohmann::json& j, MultiplayerPassiveSkillCollection&) {
    Platform::Json::RequireObject(j, "MultiplayerPassiveSkillCollection");
}

}  // namespace Corvane::Multiplayer
