#pragma once

#include <memory>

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
    // The applier's own settings when it shares them (an aura's skill): each tick reads them anew, so a
    // value the skill rewrites reaches the instances already running.
    std::shared_ptr<const DoTEffect> Shared;
    const DoTEffect& Settings() const { return Shared != nullptr ? *Shared : Info; }
    float NextDamageTime = 0.0f;
    // Holds one count of the receiver's tint.
    bool Tinted = false;
};

}  // namespace Corvane::Gameplay::Unit
