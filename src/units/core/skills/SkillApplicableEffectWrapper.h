#pragma once

#include <vector>

#include "units/core/effects/DoTEffect.h"

namespace Corvane::Gameplay::Unit::Skills {

// The effects a skill's hits put on (SkillUtil::ApplyApplicableEffect): its damage over time effects,
// each applied on the trigger it names. None until a skill hands its own list, which it keeps.
struct SkillApplicableEffectWrapper {
    const std::vector<DoTEffect>* DoTs = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Skills
