#pragma once

#include "units/core/skills/CameraEffectsSettings.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"
#include "units/npc/skills/ExplosiveSkillDefinitionWrapper.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class RangedExplosiveAttackDefinition final : public Skills::ISkillDefinition {
public:
    // Land at a random point within RandomRange of the world origin instead of under the target.
    bool RandomTarget = false;
    float RandomRange = 0.0f;
    AnimationSkillDefinitionWrapper Cast;
    OffensiveSkillDefinitionWrapper Attack;
    ExplosiveSkillDefinitionWrapper Projectile;
    BasicSkillDefinitionWrapper Basic;
    Skills::CameraEffectsSettings ExplosionCameraEffects;

    float GetCooldown() const override { return Basic.Cooldown; }
    int GetDefaultPriority() const override { return Basic.DefaultPriority; }
    bool GetIsBasicAttack() const override { return Basic.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return Basic.PositionChooserType; }
    void Release() override {
        Cast.Release();
        Projectile.Release();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
