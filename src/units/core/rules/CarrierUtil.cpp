/*
 * Moves a unit into and out of a carrier's hold, with the state of the hold kept in the
 * CarrierComponent. A catch saves the unit's flags and parent there before it changes them, and
 * the throw puts them back. Lookups go through CarriedEntity, which hides a scene unit that was
 * destroyed while held. The catch and throw events are called last, once the component already
 * shows the new state.
 */
#include "units/core/rules/CarrierUtil.h"

#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/CarrierComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"

namespace Corvane::Gameplay::Unit {

using Components::CarrierComponent;

namespace {

// The low 31 bits: the catch strips every flag except one in the highest bit.
constexpr std::uint32_t AllFlags = 0x7FFFFFFFu;

// The carry point wins; without one the unit hangs on the owner's own transform. The result is
// null when the owner or its world component is missing, so callers must test it.
Platform::Transform* CarrierTransform(const CarrierComponent& carrier) {
    if (Platform::Transform* point = carrier.CarryPoint.Get()) return point;
    IEntity* owner = carrier.Entity();
    auto* world = owner != nullptr ? owner->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
    return world != nullptr ? world->Transform : nullptr;
}

}  // namespace

// The raw pointer is returned only after the weak handle has been asked. A unit that is no scene
// Entity leaves the handle at instance id 0 and is returned on the pointer alone, so it has to
// outlive the hold.
IEntity* CarrierUtil::CarriedEntity(const CarrierComponent& carrier) {
    if (!carrier.IsCarrying || carrier.EntityBeingCarried == nullptr) return nullptr;
    // A scene unit is read through its weak handle: gone means gone.
    if (carrier.EntityBeingCarriedObject.InstanceID() != 0 && carrier.EntityBeingCarriedObject.Get() == nullptr) return nullptr;
    return carrier.EntityBeingCarried;
}

bool CarrierUtil::CanCarryEntity(const CarrierComponent& carrier, const IEntity& entity) {
    if (carrier.Locked || !entity.HasEntityComponent(EntityComponentIds::WorldEntityComponent)) return false;
    return entity.HasFlag(EntityContraint::CanBeCarried);
}

bool CarrierUtil::StartCarryingEntity(CarrierComponent& carrier, IEntity& carried) {
    if (carrier.IsCarrying || !CanCarryEntity(carrier, carried)) return false;
    carrier.EntityBeingCarried = &carried;
    carrier.EntityBeingCarriedObject = dynamic_cast<Entity*>(&carried);
    // Saved before the next line clears them; the other way round the throw would hand back an
    // empty set. With CanBeCarried stripped, CanCarryEntity also refuses the unit to a second
    // carrier in the meantime.
    carrier.EntityBeingCarriedConstraintCache = carried.Flags();
    carried.RemoveFlag(AllFlags);
    if (IEntityController* controller = carried.EntityController()) controller->Stop(carried, StopOption::All);
    carrier.IsCarrying = true;
    if (auto* status = carried.GetEntityComponent<Components::StatusComponent>(EntityComponentIds::StatusComponent)) {
        StatusUtil::AddStatus(*status, EntityStatus::Paused);
    }
    auto* world = carried.GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    if (world != nullptr && world->Transform != nullptr) {
        // The old parent has to be read before SetParent replaces it. When there is no carry
        // transform the unit keeps its parent and place, and the throw just sets the same parent
        // again.
        carrier.EntityBeingCarriedParentCache = world->Transform->Parent();
        carrier.EntityBeingCarriedCache = world->Transform;
        if (Platform::Transform* point = CarrierTransform(carrier)) {
            world->Transform->SetParent(point);
            world->Transform->SetPosition(point->Position());
            world->Transform->SetRotation(point->Rotation());
        }
    }
    if (auto* animation = carried.GetEntityComponent<Components::AnimationComponent>(EntityComponentIds::AnimationComponent)) {
        AnimationUtil::PlayAnimationWithDefaultTransition(*animation, "Carried", 1.0f);
    }
    if (IEntity* owner = carrier.Entity()) {
        if (auto* combatant = owner->GetEntityComponent<Components::CombatantComponent>(EntityComponentIds::CombatantComponent)) {
            CombatUtil::RemoveTargetAndForcedTarget(*combatant);
        }
    }
    carrier.OnCatchEntity.Call(&carried);
    return true;
}

void CarrierUtil::StopCarryingEntity(CarrierComponent& carrier, Platform::Vector3 targetPosition) {
    if (!carrier.IsCarrying) return;
    IEntity* carried = CarriedEntity(carrier);
    if (carried != nullptr) {
        auto* world = carried->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
        // The transform cached at the catch stands in when the unit's world component no longer
        // gives one. The parent is restored before StartThrow, so the flight does not begin under
        // the moving carrier.
        Platform::Transform* transform = world != nullptr && world->Transform != nullptr ? world->Transform : carrier.EntityBeingCarriedCache.Get();
        if (transform != nullptr) transform->SetParent(carrier.EntityBeingCarriedParentCache.Get());
        if (auto* movement = carried->GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent)) {
            MovementUtil::StartThrow(*movement, targetPosition);
        }
        if (auto* animation = carried->GetEntityComponent<Components::AnimationComponent>(EntityComponentIds::AnimationComponent)) {
            AnimationUtil::StopAnimationAndGoToDefaults(*animation, 1.0f);
        }
        carried->AddFlag(carrier.EntityBeingCarriedConstraintCache);
    }
    // Cleared before the event below, so a listener may start a new catch on this carrier. The
    // flag cache is left as it is, since the next catch overwrites it.
    carrier.IsCarrying = false;
    carrier.EntityBeingCarriedParentCache.Reset();
    carrier.EntityBeingCarriedCache.Reset();
    carrier.EntityBeingCarried = nullptr;
    carrier.EntityBeingCarriedObject.Reset();
    // A carried unit that is gone is not announced: listeners would reach a dead unit.
    if (carried != nullptr) carrier.OnThrowEntity.Call(carried);
}

bool CarrierUtil::IsCarrying(const CarrierComponent& carrier) { return carrier.IsCarrying; }

bool CarrierUtil::IsCarryingEntity(const CarrierComponent& carrier, const IEntity& entity) {
    const IEntity* carried = CarriedEntity(carrier);
    return carried != nullptr && carried->Id() == entity.Id();
}

}  // namespace Corvane::Gameplay::Unit
