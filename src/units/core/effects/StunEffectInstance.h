#pragma once

#include "units/core/effects/StunEffect.h"
#include "units/core/effects/EffectInstance.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class StatusComponent;
}

// The running stun of a unit.
class StunEffectInstance final : public EffectInstance {
public:
    StunEffect Effect;
    Components::StatusComponent* ReceiverStatus = nullptr;
    // The second visual a stun may bring (a root's vines), shown only by the stun that starts.
    int ExtraGfxInstance = 0;
};

}  // namespace Corvane::Gameplay::Unit
