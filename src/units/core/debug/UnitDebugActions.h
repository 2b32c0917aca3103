#pragma once

#include "units/core/entities/IUnitDebugActions.h"

namespace Corvane::Gameplay::CVDebug {

// The unit tester's actions on the unit core's own rules: the unit's alive component for its health,
// the damage pipeline with the unit's own combatant, the slow of the effect manager and the world
// component's transform. Installed by the game for the run.
class UnitDebugActions final : public Unit::IUnitDebugActions {
public:
    float CurrentHealth(Unit::IEntity& entity) override;
    void DamageSelf(Unit::IEntity& entity, const Unit::DamageOptions& options) override;
    void ApplySlow(Unit::IEntity& entity, const Unit::SlowEffect& effect) override;
    Platform::Transform* WorldTransform(Unit::IEntity& entity) override;
};

}  // namespace Corvane::Gameplay::CVDebug
