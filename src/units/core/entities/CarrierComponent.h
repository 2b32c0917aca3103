#pragma once

#include <cstdint>
#include <string>

#include "core/collections/Callback.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/core/Entity.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Gameplay::Unit::Components {

// A boss's carry state: what it carries, what the carried unit was (its flags, its parent) and
// where on the boss's own model it is held. CarrierUtil starts and ends a carry.
class CarrierComponent final : public EntityComponentBase<EntityComponentIds::CarrierComponent> {
public:
    CarrierComponent() = default;
    CarrierComponent(const CarrierComponent& other)
        : EntityComponentBase(other),
          CarrierAnimationName(other.CarrierAnimationName),
          CarrySkillId(other.CarrySkillId),
          ThrowSkillId(other.ThrowSkillId),
          Locked(other.Locked) {}
    CarrierComponent& operator=(const CarrierComponent&) = delete;

    std::string CarrierAnimationName;
    int CarrySkillId = 0;
    int ThrowSkillId = 0;
    bool Locked = false;
    // This carrier's carry point (its model's carry dummy), set by the boss set-up; without one the
    // unit is held at the carrier's own transform.
    Platform::ObjectRef<Platform::Transform> CarryPoint;

    bool IsCarrying = false;
    // The carried unit while IsCarrying; read through CarrierUtil::CarriedEntity, which gives none
    // once a carried scene unit has been destroyed.
    IEntity* EntityBeingCarried = nullptr;
    Platform::ObjectRef<Unit::Entity> EntityBeingCarriedObject;
    std::uint32_t EntityBeingCarriedConstraintCache = 0u;
    Platform::ObjectRef<Platform::Transform> EntityBeingCarriedParentCache;
    Platform::ObjectRef<Platform::Transform> EntityBeingCarriedCache;

    Callback<IEntity*> OnCatchEntity{10};
    Callback<IEntity*> OnThrowEntity{10};
};

}  // namespace Corvane::Gameplay::Unit::Components
