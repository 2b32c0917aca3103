#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/skills/CameraEffectsSettings.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"
#include "units/npc/skills/ExplosiveSkillDefinitionWrapper.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"
#include "units/npc/skills/TicksSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class RangedExplosiveAoEAttackDefinition final : public Skills::ISkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveSkillDefinitionWrapper Attack;
    ExplosiveSkillDefinitionWrapper Projectile;
    BasicSkillDefinitionWrapper Basic;
    Skills::CameraEffectsSettings ExplosionCameraEffects;
    // The burning area's effect; none when empty.
    Platform::ObjectRef<Platform::GameObject> AoEGfx;
    // The area's ticks, as authored (they do not follow the attack speed).
    TicksSkillDefinitionWrapper Ticks;
    // The area's damage and radius.
    OffensiveSkillDefinitionWrapper AoE;

    float GetCooldown() const override { return Basic.Cooldown; }
    int GetDefaultPriority() const override { return Basic.DefaultPriority; }
    bool GetIsBasicAttack() const override { return Basic.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return Basic.PositionChooserType; }
    void Release() override {
        Cast.Release();
        Projectile.Release();
        AoEGfx.Reset();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
