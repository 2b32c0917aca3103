#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// A warm-up of WarmupDuration seconds (divided by the attack speed) marked by a filling circle at the
// target, then the cast whose OnSkillApply hits everything in the circle once, AreaGfx playing there.
class WarmupAoEInstantDamageDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper WarmUp;
    AnimationSkillDefinitionWrapper Cast;
    OffensiveSkillDefinitionWrapper Attack;
    Platform::ObjectRef<Platform::GameObject> AreaGfx;
    float WarmupDuration = 0.0f;

    void Release() override {
        WarmUp.Release();
        Cast.Release();
        AreaGfx.Reset();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
