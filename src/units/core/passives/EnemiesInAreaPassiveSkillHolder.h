#pragma once

#include <vector>

#include "units/core/effects/ReparentedGFX.h"
#include "units/core/passives/PassiveSkillAction.h"
#include "units/core/passives/PassiveSkillParameters.h"

namespace Corvane::Gameplay::Unit::Passives {

// The numbers of one passive skill kind, computed from its record by PassiveSkillUtil.
struct EnemiesInAreaPassiveSkillHolder {
    PassiveSkillAction Action = PassiveSkillAction::IncreaseAttribute;
    float Radius = 0.0f;
    std::vector<PassiveSkillParameters> AttributeParameters;
    // The skill's own effect and the one shown on each enemy inside; none unless the mode's effect
    // configuration names them.
    ReparentedGFX Gfx;
    ReparentedGFX TargetGfx;
    int SkillLevel = 0;
    int SkillRank = 0;
};

}  // namespace Corvane::Gameplay::Unit::Passives
