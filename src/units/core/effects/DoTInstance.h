#pragma once

#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/core/effects/DoTEffect.h"
#include "units/core/effects/EffectInstance.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class AliveEntityComponent;
class CombatantComponent;
}

// One running damage over time. The caster is held weakly: a caster destroyed meanwhile leaves the ticks without a damager.
class DoTInstance final : public EffectInstance {
public:
    Platform::ObjectRef<Entity> Caster;
    Components::CombatantComponent* CasterCombatant = nullptr;
    Components::AliveEntityComponent* AliveReceiver = nullptr;
    DoTEffect Info;
    float NextDamageTime = 0.0f;
    // Holds one count of the receiver's tint.
    bool Tinted = false;
};

}  // namespace Corvane::Gameplay::Unit
