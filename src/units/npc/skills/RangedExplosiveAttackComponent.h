#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcRangedAttackSkill.h"
#include "units/npc/skills/RangedExplosiveAttackDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// A thrown bomb: walks into range and, at the apply event, throws an arc explosive projectile onto
// the walkable ground under its target's shooting point (or, with RandomTarget, onto a random point
// within RandomRange of the world origin), announced by a filling ground gauge. Where it lands it
// plays its camera effects and damages every enemy inside the attack's radius.
class RangedExplosiveAttackComponent final : public NpcRangedAttackSkill {
public:
    RangedExplosiveAttackDefinition Definition;

    RangedExplosiveAttackComponent() = default;
    RangedExplosiveAttackComponent(const RangedExplosiveAttackComponent& other) : NpcRangedAttackSkill(other), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool CheckProjectileCollision(NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;
    void Bake() override;

    // Where the last throw lands.
    Platform::Vector3 LastLandingPoint() const { return _lastLandingPoint; }

protected:
    int BaseComponentId() const override { return EntityComponentIds::RangedExplodeOnTargetAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    void OnApply() override;
    void ReleaseDefinition() override { Definition.Release(); }

private:
    Platform::Vector3 _lastLandingPoint;
};

}  // namespace Corvane::Gameplay::Unit::Npc
