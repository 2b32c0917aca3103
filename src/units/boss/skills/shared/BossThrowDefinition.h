#pragma once

#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The throw: the reach of the aiming gauge and the radius of the landing area.
class BossThrowDefinition final : public BossSkillDefinition {
public:
    float ThrowRange = 0.0f;
    float BallRange = 0.0f;

};

}  // namespace Corvane::Gameplay::Unit::BossSkills
