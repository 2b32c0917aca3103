/*
 * Listens for area entries while registered and takes a resting unit out of play when it enters
 * the placeholder found by the base class. The unit is hidden and its health set to zero; the
 * condition itself does not end here.
 */
#include "level/flow/conditions/CarryUnitToTargetCondition.h"

#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "platform/engine/GameObject.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Level {

namespace {
using AreaAction = Callbacks::Action<SpawnPointTrigger*, Unit::IEntity*>;
}

void CarryUnitToTargetCondition::Register() {
    // The handler is in place before the base switches the area on, so an entry raised by that
    // activation is not missed.
    SpawnPointTriggerController::OnAreaEnter().Register(AreaAction(this, &CarryUnitToTargetCondition::OnAreaEnter));
    CarryToTargetCondition::Register();
}

void CarryUnitToTargetCondition::OnAreaEnter(SpawnPointTrigger* trigger, Unit::IEntity* entity) {
    if (trigger == nullptr || trigger != Placeholder() || entity == nullptr) return;
    auto* attributes = Unit::EntityUtil::GetAttribute(*entity);
    if (attributes == nullptr) return;
    // A unit without movement can be neither carried nor set down: nothing to take out of play.
    auto* movement = entity->GetEntityComponent<Unit::Components::MovementComponent>(Unit::EntityComponentIds::MovementComponent);
    // Movement is tested at the moment of the area event, not watched afterwards.
    if (movement == nullptr || Unit::MovementUtil::IsMoving(*movement)) return;
    if (movement->Transform != nullptr) movement->Transform->GetGameObject()->SetActive(false);
    // Runs even when there was no transform to hide, so the unit loses its health either way.
    Unit::AttributeUtil::SetAttributeCurrentValue(*attributes, Unit::AttributeType::Health, 0.0f);
}

void CarryUnitToTargetCondition::Complete(bool succeed) {
    if (HasEnded()) return;
    // Unregister drops the placeholder reference, so the area has to be switched off while
    // Placeholder() can still give it.
    if (SpawnPointTrigger* placeholder = Placeholder()) placeholder->GetGameObject()->SetActive(false);
    LevelCondition::Complete(succeed);
}

void CarryUnitToTargetCondition::Unregister() {
    SpawnPointTriggerController::OnAreaEnter().Unregister(AreaAction(this, &CarryUnitToTargetCondition::OnAreaEnter));
    CarryToTargetCondition::Unregister();
}

}  // namespace Corvane::Gameplay::Level
