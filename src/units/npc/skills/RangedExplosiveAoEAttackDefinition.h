#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/skills/CameraEffectsSettings.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/ExplosiveSkillDefinitionWrapper.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"
#include "units/npc/skills/TicksSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class RangedExplosiveAoEAttackDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveSkillDefinitionWrapper Attack;
    ExplosiveSkillDefinitionWrapper Projectile;
    Skills::CameraEffectsSettings ExplosionCameraEffects;
    // The burning area's effect; none when empty.
    Platform::ObjectRef<Platform::GameObject> AoEGfx;
    // The area's ticks, as authored (they do not follow the attack speed).
    TicksSkillDefinitionWrapper Ticks;
    // The area's damage and radius.
    OffensiveSkillDefinitionWrapper AoE;

    void Release() override {
        Cast.Release();
        Projectile.Release();
        AoEGfx.Reset();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
