#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// The bombardment: each apply event of the cast starts a stream that drops arc explosives on and
// around the player's boss for Duration seconds, about one every ProjectileInterval seconds;
// ProjectileCount projectiles are baked into the pool.
class SpecialProjectilFromAboveDefinition final : public Skills::ISkillDefinition {
public:
    BasicSkillDefinitionWrapper BasicDefinition;
    AnimationSkillDefinitionWrapper CastDefinition;
    OffensiveSkillDefinitionWrapper AttackDefinition;
    float Duration = 0.0f;
    Platform::ObjectRef<Platform::GameObject> Projectile;
    int ProjectileCount = 0;
    float ProjectileInterval = 0.0f;

    float GetCooldown() const override { return BasicDefinition.Cooldown; }
    int GetDefaultPriority() const override { return BasicDefinition.DefaultPriority; }
    bool GetIsBasicAttack() const override { return BasicDefinition.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return BasicDefinition.PositionChooserType; }
    void Release() override {
        CastDefinition.Release();
        Projectile.Reset();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
