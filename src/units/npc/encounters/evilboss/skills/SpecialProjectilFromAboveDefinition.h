#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/combat/AttributePercentageWrapper.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSummonConfig.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove {

// The meteor storm: the summoning cast and its SpawnAmount guards, the leap out of the arena, the
// explosive arcs dropped every ProjectileInterval (0.5 to 1.5 times) on the player's boss while the
// guards live (ProjectileCount is only the pool size), and the fall back.
class SpecialProjectilFromAboveDefinition final : public Skills::ISkillDefinition {
public:
    Npc::BasicSkillDefinitionWrapper BasicDefinition;
    Npc::AnimationSkillDefinitionWrapper SummonMultipleCastDefinition;
    Npc::AnimationSkillDefinitionWrapper JumpAnimationDefinition;
    Npc::AnimationSkillDefinitionWrapper FallAnimationDefinition;
    Npc::OffensiveSkillDefinitionWrapper AttackDefinition;
    std::vector<AttributePercentageWrapper> AttributesToScale;
    Npc::NpcSummonConfig SpawnPointBaseConfig;
    bool ScaleSize = false;
    int SpawnAmount = 0;
    // Authored but not read: the storm lasts while the guards live.
    float Duration = 0.0f;
    Platform::ObjectRef<Platform::GameObject> Projectile;
    int ProjectileCount = 0;
    float ProjectileInterval = 0.0f;

    float GetCooldown() const override { return BasicDefinition.Cooldown; }
    int GetDefaultPriority() const override { return BasicDefinition.DefaultPriority; }
    bool GetIsBasicAttack() const override { return BasicDefinition.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return BasicDefinition.PositionChooserType; }
    void Release() override {
        SummonMultipleCastDefinition.Gfx.Reset();
        JumpAnimationDefinition.Gfx.Reset();
        FallAnimationDefinition.Gfx.Reset();
        SpawnPointBaseConfig.ToSpawn.Reset();
        Projectile.Reset();
    }
};

}  // namespace Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove
