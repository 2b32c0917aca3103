/*
 * Declares a ranged skill that is also its own damage callback: the base class drives the approach
 * and the cast through the protected overrides, which read their values from Definition.
 * Collisions come in through CheckProjectileCollision, and the resulting hits come back through
 * OnDidDamage.
 */
#pragma once

#include "units/core/combat/IDamageCallback.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcRangedAttackSkill.h"
#include "units/npc/skills/RangedSeekerDotAttackDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// The seeker shot with a poison: as the seeker attack (with its cast sound), and every enemy an
// impact damages without killing takes the damage over time.
class RangedSeekerDotAttackComponent final : public NpcRangedAttackSkill, public IDamageCallback {
public:
    // How many copies of Definition.Dot's visual Bake requests from the scene pool.
    static constexpr int DotGfxBakeQuantity = 5;

    RangedSeekerDotAttackDefinition Definition;

    RangedSeekerDotAttackComponent() = default;
    // The callback base is built afresh, so the copy takes over just the ranged skill's part and
    // the definition.
    RangedSeekerDotAttackComponent(const RangedSeekerDotAttackComponent& other)
        : NpcRangedAttackSkill(other), IDamageCallback(), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool CheckProjectileCollision(NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;
    void OnDidDamage(IEntity* damager, Components::AliveEntityComponent* receiver, DamageResult damageResult) override;
    void Bake() override;

protected:
    int BaseComponentId() const override { return EntityComponentIds::RangedBasicDotAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    // Both approach distances come from the attack in the definition, not from the unit's own
    // range.
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    bool PlaysCastSound() const override { return true; }
    void OnApply() override;
    void ReleaseDefinition() override { Definition.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
