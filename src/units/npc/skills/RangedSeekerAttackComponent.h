#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcRangedAttackSkill.h"
#include "units/npc/skills/RangedSeekerAttackDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// A ranged shot: walks into range, and at the apply event of its animation launches a straight
// and/or an arcing homing projectile at the target's shooting point; each impact damages every
// enemy inside the attack's radius around the projectile. Projectiles already launched fly on after
// the cast and after the target's death.
class RangedSeekerAttackComponent final : public NpcRangedAttackSkill {
public:
    RangedSeekerAttackDefinition Definition;

    RangedSeekerAttackComponent() = default;
    RangedSeekerAttackComponent(const RangedSeekerAttackComponent& other) : NpcRangedAttackSkill(other), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool CheckProjectileCollision(NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;
    void Bake() override;

protected:
    int BaseComponentId() const override { return EntityComponentIds::RangedBasicAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    void OnApply() override;
    void ReleaseDefinition() override { Definition.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
