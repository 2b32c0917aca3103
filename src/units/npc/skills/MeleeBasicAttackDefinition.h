/*
 * Settings of a melee basic attack, pairing the cast animation with the offensive values;
 * releasing it passes on to the animation part only.
 */
#pragma once

#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class MeleeBasicAttackDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveSkillDefinitionWrapper Attack;

    void Release() override { Cast.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
