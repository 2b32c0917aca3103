/*
 * Pairs a copy of the applied record with the status component it was set on, which Handle checks
 * and RemoveStatusAt clears.
 */
#pragma once

#include "units/core/effects/StatusEffect.h"
#include "units/core/effects/EffectInstance.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class StatusComponent;
}

// One running status.
class StatusEffectInstance final : public EffectInstance {
public:
    Components::StatusComponent* StatusComponentReceiver = nullptr;
    StatusEffect Info;
};

}  // namespace Corvane::Gameplay::Unit
