#pragma once

#include "units/UnitSeams.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit {

class IEntity;
struct DamageOptions;
struct SlowEffect;

// What the developer's unit tester does to units, on the unit core's rules: the unit core
// implements it (its alive component's health, CombatUtil.DoDamage with the unit's own combatant
// and alive components, ApplicableEffectManager.ApplySlow, EntityUtil.GetWorld) and sets Current
// while a level runs.
class IUnitDebugActions {
public:
    virtual ~IUnitDebugActions() = default;

    // Current health of the unit's alive component; 0 without one.
    virtual float CurrentHealth(IEntity& entity) = 0;
    // The unit hits itself through the damage pipeline.
    virtual void DamageSelf(IEntity& entity, const DamageOptions& options) = 0;
    virtual void ApplySlow(IEntity& entity, const SlowEffect& effect) = 0;
    // The transform of the unit's world component; none without one.
    virtual Platform::Transform* WorldTransform(IEntity& entity) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::UnitDebugActions> Current{};
};

}  // namespace Corvane::Gameplay::Unit
