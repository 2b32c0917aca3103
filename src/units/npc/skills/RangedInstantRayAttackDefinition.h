/*
 * Groups the cast settings and the ray attack's settings, and passes Release on to both, which the
 * component calls through its ReleaseDefinition.
 */
#pragma once

#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveRaySkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class RangedInstantRayAttackDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveRaySkillDefinitionWrapper Attack;

    void Release() override {
        Cast.Release();
        Attack.Release();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
