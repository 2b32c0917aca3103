#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/effects/AttributeEffect.h"
#include "units/npc/encounters/explosionbarrels/CollectableType.h"

namespace Corvane::Gameplay::Unit::Encounters {

// A pick-up of Explosion Barrels (on the voucher and power-up templates): the boss takes it when it
// comes within the trigger distance, tested every TriggerCheckIntervalFrame frames. TriggerRadius is
// compared with the squared distance.
class Collectable final : public Platform::Component {
public:
    CollectableType Type = CollectableType::VOUCHER;
    float DelayToSpawn = 0.0f;
    Platform::ObjectRef<Platform::GameObject> CollectGfx;
    AttributeEffect Effect;
    float TriggerRadius = 0.0f;
    std::uint32_t TriggerCheckIntervalFrame = 0;
    bool Disabled = false;
    std::uint32_t NextUpdateFrame = 0;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
