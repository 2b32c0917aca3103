#pragma once

#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Gameplay::Tasks {

// What a unit's death grants when its corpse starts (the kill count, the loot drop): the corpse
// removal calls it, and the composition root installs the level's implementation.
class IKillRewardHandler {
public:
    virtual ~IKillRewardHandler() = default;
    virtual void SettleKill(Unit::Components::IUnitComponent* deadUnit, const Platform::Transform& unitTransform) = 0;
};

}  // namespace Corvane::Gameplay::Tasks
