#pragma once

#include "units/core/effects/ConstraintEffect.h"
#include "units/core/effects/EffectInstance.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class AttributeComponent;
}

// One running removal of constraint flags.
class ConstraintInstance final : public EffectInstance {
public:
    Components::AttributeComponent* ReceiverAttributes = nullptr;
    ConstraintEffect Info;
};

}  // namespace Corvane::Gameplay::Unit
