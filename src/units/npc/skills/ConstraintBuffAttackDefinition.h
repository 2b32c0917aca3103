#pragma once

#include "units/core/effects/ConstraintEffect.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// A constraint effect the unit puts on itself once its health has fallen to HealthThreshold (a
// fraction of its default health).
class ConstraintBuffAttackDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    Unit::ConstraintEffect ConstraintEffect;
    float HealthThreshold = 0.0f;
    float Range = 0.0f;
    float MinimumRange = 0.0f;

    void Release() override { Cast.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
