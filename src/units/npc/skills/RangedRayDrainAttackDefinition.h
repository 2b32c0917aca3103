#pragma once

#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveRaySkillDefinitionWrapper.h"
#include "units/npc/skills/TicksSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class RangedRayDrainAttackDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveRaySkillDefinitionWrapper Attack;
    TicksSkillDefinitionWrapper Ticks;
    // The share of each tick's damage dealt that heals the caster: 0.5 heals half of it.
    float DrainPercentage = 0.0f;

    void Release() override {
        Cast.Release();
        Attack.Release();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
