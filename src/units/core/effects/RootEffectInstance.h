#pragma once

#include "units/core/effects/RootEffect.h"
#include "units/core/effects/EffectInstance.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class StatusComponent;
}

// The running root of a unit.
class RootEffectInstance final : public EffectInstance {
public:
    RootEffect Effect;
    Components::StatusComponent* ReceiverStatus = nullptr;
};

}  // namespace Corvane::Gameplay::Unit
