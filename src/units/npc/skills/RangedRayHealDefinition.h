/*
 * Holds the data of a channelled heal ray: its cast, the heal with its ray, and the ticks that
 * pace it.
 */
#pragma once

#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/HealingRaySkillDefinitionWrapper.h"
#include "units/npc/skills/TicksSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class RangedRayHealDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    HealingRaySkillDefinitionWrapper Healing;
    TicksSkillDefinitionWrapper Ticks;

    // RangedRayHealComponent calls this from ReleaseDefinition.
    void Release() override {
        Cast.Release();
        Healing.Release();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
