#pragma once

#include "units/core/effects/TauntEffect.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// The taunt: where the unit stands (Attack.Range, Attack.MinimumRange), the radius it taunts in
// (Attack.Radius) and the taunt put on every enemy there.
class TauntSkillDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveSkillDefinitionWrapper Attack;
    TauntEffect EffectToApply;

    void Release() override { Cast.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
