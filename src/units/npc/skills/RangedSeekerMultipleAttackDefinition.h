/*
 * Holds the data of a seeker volley: the cast, the attack made at each impact, the projectiles and
 * the ticks that launch them.
 */
#pragma once

#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"
#include "units/npc/skills/SeekerSkillDefinitionWrapper.h"
#include "units/npc/skills/TicksSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class RangedSeekerMultipleAttackDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveSkillDefinitionWrapper Attack;
    SeekerSkillDefinitionWrapper Projectile;
    // Counts launches, not projectiles: with a straight and an arcing shot both set, 3 ticks send
    // out 6.
    TicksSkillDefinitionWrapper Ticks;

    void Release() override {
        Cast.Release();
        Projectile.Release();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
