#pragma once

#include "units/core/effects/EffectInstance.h"
#include "units/core/effects/InfestateEffect.h"

namespace Corvane::Gameplay::Unit {

class IInfestater;
namespace Components {
class WorldEntityComponent;
}

// One running infestation. OriginalEffect names the infestation as it spreads: a unit carries at
// most one spread copy of each.
class InfestateInstance final : public EffectInstance {
public:
    const InfestateEffect* OriginalEffect = nullptr;
    InfestateEffect Effect;
    IInfestater* Infestater = nullptr;
    Components::WorldEntityComponent* ReceiverWorld = nullptr;
};

}  // namespace Corvane::Gameplay::Unit
