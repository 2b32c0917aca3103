#pragma once

#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The soccer kick: the length and width of the aiming line and the radius of the kick circle (its
// centre half of it ahead of the boss; not scaled by the boss), the ball's kick strength and the
// knockback of the units hit.
class BossSoccerKickDefinition final : public BossSkillDefinition {
public:
    float Range = 0.0f;
    float BallKickStrengh = 0.0f;
    float KnockbackDistance = 0.0f;
    float KnockbackHeight = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
