#pragma once

#include "units/core/effects/TauntEffect.h"
#include "units/core/effects/EffectInstance.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class StatusComponent;
class CombatantComponent;
}

// The running taunt of a unit; the taunter is the combatant's forced target.
class TauntEffectInstance final : public EffectInstance {
public:
    TauntEffect Effect;
    Components::StatusComponent* ReceiverStatus = nullptr;
    Components::CombatantComponent* ReceiverCombatant = nullptr;
};

}  // namespace Corvane::Gameplay::Unit
