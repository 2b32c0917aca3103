#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"

namespace Corvane::Followers::Tooltip {

// What the player-against-player screens pass around for a minion skill's tooltip; their shared routine
// localises the keys, builds the description and shows it with ShowMultiplayerSmallTooltip.
struct TooltipShowRequest {
    enum class Type { ACTIVE_SKILL = 0, PASSIVE_SKILL = 1 };

    // One statistic of the shown minion as its card draws it, in the order health, attack, speed,
    // critical.
    struct Stat {
        float Value = 0.0f;
        std::string FormattedValue;
    };
    // One parameter of a minion's passive skill as its description reads it. The description kind
    // and the statistic are the numbers of the mode's SkillExtraInformation and MinionStat.
    struct PassiveSkillParameter {
        float Value = 0.0f;
        float Multiplier = 0.0f;
        int SkillExtraInformation = 0;
        int StatToUse = 0;
    };

    Platform::ObjectRef<Platform::GameObject> Target;
    Type TooltipType = Type::ACTIVE_SKILL;
    Platform::Vector3 TooltipOffset;
    std::string AssetName;
    std::string NameKey;
    std::string DescriptionKey;
    std::vector<Stat> MinionStats;
    std::vector<PassiveSkillParameter> PassiveSkillParameters;
};

}  // namespace Corvane::Followers::Tooltip
