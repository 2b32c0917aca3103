#pragma once

#include "units/core/effects/EffectInstance.h"
#include "units/core/effects/HexEffect.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class StatusComponent;
}

// The running hex of a unit: the model shown in its place (a handle of IHexModelHost, 0 when the
// unit cannot change its model).
class HexEffectInstance final : public EffectInstance {
public:
    HexEffect Effect;
    int HexModel = 0;
    Components::StatusComponent* ReceiverStatus = nullptr;
};

}  // namespace Corvane::Gameplay::Unit
