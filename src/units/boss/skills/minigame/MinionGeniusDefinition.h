#pragma once

#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Genius shot: its line projectile, the reach of the aiming circle and flight length, and the
// radius of the aiming circle and of the shot's hit circle (world units, not scaled by the boss).
class MinionGeniusDefinition final : public BossSkillDefinition {
public:
    int LineProjectileId = 0;
    float SkillRange = 0.0f;
    float ProjectileRadius = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
