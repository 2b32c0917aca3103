#pragma once

#include "units/core/effects/StatusEffect.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveRaySkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// A status put on the enemy best to disable, through a ray; the ray's damage is not used.
class ApplyStatusDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveRaySkillDefinitionWrapper Attack;
    StatusEffect StatusToApply;

    void Release() override { Cast.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
