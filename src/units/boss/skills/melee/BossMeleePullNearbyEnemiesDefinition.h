#pragma once

#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/effects/SlowEffect.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's pull: the radius in which enemies are caught (also the AI's approach distance), the
// share of the remaining distance a caught unit covers per second, the time between two searches
// for new enemies and the slow every caught enemy gets.
class BossMeleePullNearbyEnemiesDefinition final : public BossSkillDefinition {
public:
    float PullRange = 0.0f;
    float PullVelocity = 0.0f;
    float CheckCollisionInterval = 0.0f;
    SlowEffect Slow;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
