#pragma once

#include <memory>

#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/core/effects/HoTEffect.h"
#include "units/core/effects/EffectInstance.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class AliveEntityComponent;
}

// One running healing over time; the healer is held weakly and a vanished healer heals no more.
class HoTInstance final : public EffectInstance {
public:
    Platform::ObjectRef<Entity> Caster;
    Components::AliveEntityComponent* AliveReceiver = nullptr;
    HoTEffect Info;
    // The applier's own settings when it shares them (an aura's skill): each tick reads them anew, so a
    // value the skill rewrites reaches the instances already running.
    std::shared_ptr<const HoTEffect> Shared;
    const HoTEffect& Settings() const { return Shared != nullptr ? *Shared : Info; }
    float NextHealTime = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit
