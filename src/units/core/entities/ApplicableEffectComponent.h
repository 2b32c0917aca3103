#pragma once

#include <optional>

#include "core/collections/CVCollection.h"
#include "units/core/entities/DefenseDebuffEffectInstance.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/ProtectorEffectInstance.h"
#include "units/core/entities/ShieldEffectInstance.h"

namespace Corvane::Gameplay::Unit::Components {

// The effects running on a unit, as far as the damage pipeline reads them; the effect manager owns
// the instances and keeps these fields.
class ApplicableEffectComponent final : public EntityComponentBase<EntityComponentIds::ApplicableEffectComponent> {
public:
    Collections::CVCollection<float> TemporaryConstraints{5};
    ShieldEffectInstance* CurrentShield = nullptr;
    std::optional<ProtectorEffectInstance> CurrentProtector;
    DefenseDebuffEffectInstance* CurrentDefenseDebuff = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Components
