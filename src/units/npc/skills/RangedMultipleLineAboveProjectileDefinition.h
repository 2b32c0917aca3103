#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// ProjectileCount arc explosives dropped from ProjectileHeight above their landing points, one every
// ProjectileInterval seconds after the apply event: the first on the target, the others within
// Attack.Range of it; each hits Attack.Damage within Attack.Radius where it lands.
class RangedMultipleLineAboveProjectileDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveSkillDefinitionWrapper Attack;
    Platform::ObjectRef<Platform::GameObject> Projectile;
    float ProjectileHeight = 0.0f;
    int ProjectileCount = 0;
    float ProjectileInterval = 0.0f;

    void Release() override {
        Cast.Release();
        Projectile.Reset();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
