#pragma once

#include <vector>

#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/effects/AttributeEffect.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A boss's buff of itself: the attribute effects it puts on itself, in order.
class BossRangedSelfBuffAttackDefinition final : public BossSkillDefinition {
public:
    std::vector<AttributeEffect> AttributeEffects;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
