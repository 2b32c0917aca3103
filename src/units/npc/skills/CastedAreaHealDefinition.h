#pragma once

#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/HealingSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// A warm-up of WarmUpTime seconds (divided by the attack speed), then the cast whose OnSkillApply
// heals every ally around the unit.
class CastedAreaHealDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper WarmUp;
    AnimationSkillDefinitionWrapper Cast;
    HealingSkillDefinitionWrapper Healing;
    float WarmUpTime = 0.0f;

    void Release() override {
        WarmUp.Release();
        Cast.Release();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
