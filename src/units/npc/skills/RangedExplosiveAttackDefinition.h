#pragma once

#include "units/core/skills/CameraEffectsSettings.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/ExplosiveSkillDefinitionWrapper.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class RangedExplosiveAttackDefinition final : public NpcSkillDefinition {
public:
    // Land at a random point within RandomRange of the world origin instead of under the target.
    bool RandomTarget = false;
    float RandomRange = 0.0f;
    AnimationSkillDefinitionWrapper Cast;
    OffensiveSkillDefinitionWrapper Attack;
    ExplosiveSkillDefinitionWrapper Projectile;
    Skills::CameraEffectsSettings ExplosionCameraEffects;

    void Release() override {
        Cast.Release();
        Projectile.Release();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
