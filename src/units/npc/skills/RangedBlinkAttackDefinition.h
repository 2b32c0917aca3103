#pragma once

#include "units/core/effects/ConstraintEffect.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// The blink: the cast's OnSkillApply starts a warm-up of WarmUpTime seconds (hidden and off the grid
// when WarmUpStealth is set, WarmUpConstraints removed), after which the unit comes out on the spot
// its target stood on, hits Attack.Damage within Attack.Radius and plays Strike.
class RangedBlinkAttackDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    AnimationSkillDefinitionWrapper Strike;
    OffensiveSkillDefinitionWrapper Attack;
    float WarmUpTime = 0.0f;
    bool WarmUpStealth = false;
    ConstraintEffect WarmUpConstraints;

    void Release() override {
        Cast.Release();
        Strike.Release();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
