#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcAttackSkill.h"
#include "units/npc/skills/RangedInstantRayAttackDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// An instant ray: walks into range and, at the apply event, hits its one target directly and draws a
// ray from its projectile point to the target's torso. The target's death ends the cast also during
// the attack (possibly before the hit); the cooldown that started stays.
class RangedInstantRayAttackComponent final : public NpcAttackSkill {
public:
    RangedInstantRayAttackDefinition Definition;

    RangedInstantRayAttackComponent() = default;
    RangedInstantRayAttackComponent(const RangedInstantRayAttackComponent& other) : NpcAttackSkill(other), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool Setup() override;
    void Bake() override;

protected:
    int BaseComponentId() const override { return EntityComponentIds::RangedInstantRayAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    void OnApply() override;
    float CastGfxSpeed() const override { return 1.0f; }
    bool ChecksGfxQuality() const override { return false; }
    float EndSpeed() const override { return 1.0f; }
    bool EndsOnTargetDeathWhileAttacking() const override { return true; }
    void ReleaseDefinition() override { Definition.Release(); }

private:
    Platform::Transform* _projectileHolder = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Npc
