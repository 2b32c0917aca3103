/*
 * Carries out the debug actions by finding the needed component on the entity and handing the work
 * to the regular combat and effect code. Each method looks its component up again on every call
 * and keeps no state. A unit that lacks the component gives 0, null or no action, so callers need
 * no check beforehand.
 */
#include "units/core/debug/UnitDebugActions.h"

#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::CVDebug {

namespace {
// The result may be null, which both callers test.
Unit::Components::AliveEntityComponent* DebugAliveOf(Unit::IEntity& entity) {
    return Unit::EntityComponentCast::Get<Unit::Components::AliveEntityComponent>(entity, Unit::EntityComponentIds::AliveEntityComponent);
}
}  // namespace

float UnitDebugActions::CurrentHealth(Unit::IEntity& entity) {
    const auto* alive = DebugAliveOf(entity);
    return alive != nullptr ? alive->Health.CurrentValue : 0.0f;
}

void UnitDebugActions::DamageSelf(Unit::IEntity& entity, const Unit::DamageOptions& options) {
    auto* alive = DebugAliveOf(entity);
    auto* combatant = Unit::EntityComponentCast::Get<Unit::Components::CombatantComponent>(entity, Unit::EntityComponentIds::CombatantComponent);
    if (alive == nullptr || combatant == nullptr) return;
    // The entity is attacker and receiver at once, so it needs both components.
    Unit::CombatUtil::DoDamage(*combatant, *alive, options);
}

void UnitDebugActions::ApplySlow(Unit::IEntity& entity, const Unit::SlowEffect& effect) {
    // The manager still asks for CanBeSlowed and rolls the effect's Chance, so a call may leave
    // the unit unslowed.
    if (auto* effects = Unit::EntityUtil::GetApplicableEffect(entity)) Unit::ApplicableEffectManager::ApplySlow(*effects, effect);
}

Platform::Transform* UnitDebugActions::WorldTransform(Unit::IEntity& entity) {
    const auto* world = Unit::EntityUtil::GetWorld(entity);
    // Null has two causes: no world component, or one whose Transform is not set.
    return world != nullptr ? world->Transform : nullptr;
}

}  // namespace Corvane::Gameplay::CVDebug
