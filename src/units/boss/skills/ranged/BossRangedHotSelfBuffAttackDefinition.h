#pragma once

#include <vector>

#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/effects/AttributeEffect.h"
#include "units/core/effects/HoTEffect.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A boss's buff of itself that heals too: the heal over time put on after the attribute effects.
class BossRangedHotSelfBuffAttackDefinition final : public BossSkillDefinition {
public:
    HoTEffect HotEffect;
    std::vector<AttributeEffect> AttributeEffects;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
