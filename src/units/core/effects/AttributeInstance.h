#pragma once

#include "units/core/effects/AttributeEffect.h"
#include "units/core/effects/EffectInstance.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class AttributeComponent;
}

// One running attribute change and the amounts it added, so the undo takes off exactly those.
class AttributeInstance final : public EffectInstance {
public:
    Components::AttributeComponent* ReceiverAttributes = nullptr;
    AttributeEffect Info;
    float AddedAdditive = 0.0f;
    float AddedMultiplicative = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit
