#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"

namespace Corvane::Followers::Tooltip {

// What the player-against-player screens pass around for a minion skill's tooltip; their shared routine
// localises the keys, builds the description and shows it with ShowMultiplayerSmallTooltip.
struct TooltipShowRequest {
    enum class Type { ACTIVE_SKILL = 0, PASSIVE_SKILL = 1 };

    Platform::ObjectRef<Platform::GameObject> Target;
    Type TooltipType = Type::ACTIVE_SKILL;
    Platform::Vector3 TooltipOffset;
    std::string AssetName;
    std::string NameKey;
    std::string DescriptionKey;
};

}  // namespace Corvane::Followers::Tooltip
