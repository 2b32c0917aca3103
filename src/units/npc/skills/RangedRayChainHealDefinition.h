#pragma once

#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/HealingRaySkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/TicksSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// A heal that jumps from ally to ally: Ticks.Quantity heals of Healing.Amount, the first at the
// apply event plus Ticks.InitialDelay, each next one Ticks.Interval later on the neediest ally within
// Healing.Range of the one healed before, a ray drawn for each.
class RangedRayChainHealDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    HealingRaySkillDefinitionWrapper Healing;
    TicksSkillDefinitionWrapper Ticks;

    void Release() override {
        Cast.Release();
        Healing.Release();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
