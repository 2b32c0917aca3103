#pragma once

#include <string>

#include "units/skills/SkillInfos.h"

namespace Corvane::Units::Items {

// A passive skill's screen text for the player's current boss: its values scaled by that boss's
// attributes, at the level and rank asked. What the composition root installs as the passive skills'
// describer; without a current boss the values are unscaled.
class CurrentBossPassiveDescription {
public:
    static std::string Describe(const PassiveSkillInfo& skill, int currentSkillLevel, int rank);
};

}  // namespace Corvane::Units::Items
