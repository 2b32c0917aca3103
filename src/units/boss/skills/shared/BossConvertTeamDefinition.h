#pragma once

#include "units/core/effects/TeamEffect.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// Converting enemies: how far the point may be aimed, the circle converted around it, the effect
// played there and the team change handed to each enemy in the circle.
class BossConvertTeamDefinition final : public BossSkillDefinition {
public:
    float CastRadius = 0.0f;
    float EffectRadius = 0.0f;
    int AreaGfxId = 0;
    Unit::TeamEffect TeamEffect;

};

}  // namespace Corvane::Gameplay::Unit::BossSkills
