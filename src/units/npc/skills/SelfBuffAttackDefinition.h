#pragma once

#include <vector>

#include "units/core/effects/AttributeEffect.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

class SelfBuffAttackDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    // The share of maximum health at or below which the buff may be chosen.
    float HealthThreshold = 0.0f;
    float Range = 0.0f;
    float MinimumRange = 0.0f;
    std::vector<AttributeEffect> AttributeEffects;

    void Release() override { Cast.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
