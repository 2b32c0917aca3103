/*
 * Joins two roles in one trinket: the armed base decides when it goes off, and the projectile
 * interface lets a shot in flight report its hit back to the skill that launched it. Between the
 * two, the private methods carry the target from the damage event to the launch.
 */
#pragma once

#include "core/collections/Callback.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/IBossProjectiles.h"
#include "units/boss/skills/mage/BossMageProjectileFromAboveAttackDefinition.h"
#include "units/boss/skills/trinkets/TrinketArmedComponent.h"
#include "units/core/entities/DamageResult.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class CombatantComponent;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// Armed, the next damage the boss deals while it has a current target drops one lobbed shot from
// above onto the point where that target stood, under a filling ground marker.
class TrinketProjectileFromAboveAttackComponent final : public TrinketArmedComponent<BossMageProjectileFromAboveAttackDefinition>,
                                                        public IBossProjectileSkill {
public:
    // A world height for the start of the shot, whatever the boss's own height.
    static constexpr float StartHeight = 25.0f;
    static constexpr float StartSpread = 4.0f;

    TrinketProjectileFromAboveAttackComponent() : TrinketArmedComponent(BossSkillComponentIds::TrinketRangedExplosiveComponent) {}
    // Neither the projectile base nor the handler is taken from the other trinket, so a copy needs
    // its own Setup before it is armed.
    TrinketProjectileFromAboveAttackComponent(const TrinketProjectileFromAboveAttackComponent& other)
        : TrinketArmedComponent(other), IBossProjectileSkill() {}

    bool Setup() override;
    void Release() override;
    void Bake() override;

    bool CheckProjectileCollision(const BossProjectileHit& hit) override;

protected:
    void RegisterTrigger() override;
    void UnregisterTrigger() override;

private:
    void OnDoDamage(Components::CombatantComponent* damager, Components::AliveEntityComponent* receiver, DamageResult result);
    // Hides the base's Fire without arguments, so that one has to be called with its class name.
    void Fire(IEntity& target);
    void ShootProjectile(Platform::Vector3 targetPosition);

    // Registering and unregistering both pass this one member, which Setup binds to this object.
    Callbacks::Action<Components::CombatantComponent*, Components::AliveEntityComponent*, DamageResult> _onDoDamage;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
