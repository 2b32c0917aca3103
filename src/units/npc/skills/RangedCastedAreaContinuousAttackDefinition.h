#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"
#include "units/npc/skills/TicksSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// A warm-up of TimeCasting seconds (divided by the attack speed) marked by a filling circle at the
// target, then the cast whose OnSkillApply leaves a damaging area there that ticks Attack.Damage
// within Attack.Radius.
class RangedCastedAreaContinuousAttackDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper WarmUp;
    AnimationSkillDefinitionWrapper Cast;
    TicksSkillDefinitionWrapper Ticks;
    OffensiveSkillDefinitionWrapper Attack;
    Platform::ObjectRef<Platform::GameObject> AreaGfx;
    float TimeCasting = 0.0f;

    void Release() override {
        WarmUp.Release();
        Cast.Release();
        AreaGfx.Reset();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
